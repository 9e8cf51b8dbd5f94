// The phrase editor's edit items: a field of its own for a short row, a
// buffer of the row's for a long one.
#include "phrase_rows.h"

#include "../plugin/dialog_items.h"

#include <cstring>

namespace {

constexpr std::size_t kFieldText = sizeof FarDialogItem::Data - 1;  // what an item's own field holds

FarDialogItem makeRow(int index, PhraseRow &row)
{
    FarDialogItem item{};
    item.Type = DI_EDIT;
    item.X1 = 3;
    item.Y1 = index + 1;
    item.X2 = 42;
    item.Focus = index == 0;
    item.Flags = DIF_EDITOR;
    item.DefaultButton = index == 0;
    if (row.shown.size() <= kFieldText) {
        setItemText(item, row.shown);
        return item;
    }
    row.buffer.assign(row.shown.size() + sizeof item.Data, 0);
    std::memcpy(row.buffer.data(), row.shown.data(), row.shown.size());
    item.Flags |= DIF_VAREDIT;
    item.Ptr.PtrLength = static_cast<int>(row.buffer.size());
    item.Ptr.PtrData = row.buffer.data();
    return item;
}

}  // namespace

std::vector<FarDialogItem> makeRowItems(std::vector<PhraseRow> &rows)
{
    std::vector<FarDialogItem> items;
    items.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) items.push_back(makeRow(static_cast<int>(i), rows[i]));
    return items;
}

std::string_view editedText(const FarDialogItem &item)
{
    if (!(item.Flags & DIF_VAREDIT)) return itemText(item);
    const std::size_t length = strnlen(item.Ptr.PtrData, static_cast<std::size_t>(item.Ptr.PtrLength));
    return {item.Ptr.PtrData, length};
}
