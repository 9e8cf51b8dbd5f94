// The stored values as scenarios write them.
#include "settings_stores.h"

#include "far_host.h"

std::string StoredValue::describe() const
{
    return isNumber ? std::to_string(number) : quoteText(text);
}
