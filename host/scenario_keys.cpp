// The input events of `key` and `mouse`, filled as the Windows console fills them.
#include "scenario_runner.h"

#include "scenario_values.h"

#include <cctype>

namespace {

// Turns the words after `key` or `mouse` into the INPUT_RECORD that is handed to the plugin. A key
// name is looked up first, giving virtual key, scan code and character; the options then change
// that record one by one, and the effect of Ctrl on the character is settled last. A mouse record
// carries only its event type and the ScrollLock flag. Nothing is kept between calls, and an
// unknown word ends in a ScenarioError without a line, which the runner fills in.
struct Key {
    WORD virtualKey;
    WORD scanCode;
    char character;
};

// Scan codes of the US layout, by letter.
constexpr WORD letterScanCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The virtual keys of the console, by the names a scenario uses.
constexpr WORD vkF1 = 0x70, vkReturn = 0x0D, vkEscape = 0x1B, vkUp = 0x26, vkDown = 0x28;

Key namedKey(const std::string &name)
{
    if (name == "none") return {0, 0, 0};
    if (name == "Enter") return {vkReturn, 0x1C, '\r'};
    if (name == "Esc") return {vkEscape, 0x01, 0x1B};
    if (name == "Up") return {vkUp, 0x48, 0};
    if (name == "Down") return {vkDown, 0x50, 0};
    // The length test leaves a lone `F` to the letter branch below. `F0` and `F13` get in here but
    // fail the range test, match no later branch and end as unknown keys.
    if (name.size() >= 2 && name[0] == 'F' &&
        name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12) {
            // F1 to F10 run on from 0x3B, while F11 and F12 sit apart: n = 10 gives 0x44, n = 12
            // gives 0x58.
            const WORD scan = static_cast<WORD>(n <= 10 ? 0x3A + n : 0x57 + (n - 11));
            return {static_cast<WORD>(vkF1 + n - 1), scan, 0};
        }
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        // `a` and `A` name the same key and both give the small letter; a capital needs the
        // `shift` option.
        return {static_cast<WORD>(std::toupper(lower)), letterScanCodes[lower - 'a'], lower};
    }
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        // The digit row starts with 1 at 0x02 and ends with 0 after 9, so 9 gives 0x0A and 0 gives
        // 0x0B.
        const WORD scan = static_cast<WORD>(name[0] == '0' ? 0x0B : 0x01 + (name[0] - '0'));
        return {static_cast<WORD>(name[0]), scan, name[0]};
    }
    throw ScenarioError("unknown key `" + name + "`");
}

}  // namespace

INPUT_RECORD keyEvent(const std::vector<Token> &args)
{
    if (args.empty() || args[0].quoted || args[0].hasKey)
        throw ScenarioError("`key` needs a key name");
    const Key key = namedKey(args[0].text);
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    KEY_EVENT_RECORD &event = record.Event.KeyEvent;
    // `none` is FAR's idle record: every field zero, unless an option sets one.
    const bool idle = key.virtualKey == 0 && key.scanCode == 0 && key.character == 0;
    event.bKeyDown = idle ? FALSE : TRUE;
    event.wRepeatCount = idle ? 0 : 1;
    event.wVirtualKeyCode = key.virtualKey;
    event.wVirtualScanCode = key.scanCode;
    char character = key.character;
    DWORD state = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const Token &t = args[i];
        if (t.hasKey && t.key == "type") {
            // Replaces only the event type; the key fields stay filled in.
            record.EventType = static_cast<WORD>(intValue(t));
        } else if (t.quoted || t.hasKey) {
            throw ScenarioError("unknown key option `" + t.text + "`");
        } else if (t.text == "shift") {
            // Shift changes letters only: `1 shift` keeps the character 1 and just sets the flag.
            state |= SHIFT_PRESSED;
            if (std::isalpha(static_cast<unsigned char>(character)))
                character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        } else if (t.text == "ctrl") {
            state |= LEFT_CTRL_PRESSED;
        } else if (t.text == "alt") {
            state |= LEFT_ALT_PRESSED;
        } else if (t.text == "scrolllock") {
            state |= SCROLLLOCK_ON;
        } else if (t.text == "up") {
            event.bKeyDown = FALSE;
        } else {
            throw ScenarioError("unknown key option `" + t.text + "`");
        }
    }
    // With Ctrl held the console reports a letter as its control character.
    if ((state & LEFT_CTRL_PRESSED) && std::isalpha(static_cast<unsigned char>(character)))
        character =
            static_cast<char>(std::toupper(static_cast<unsigned char>(character)) - 'A' + 1);
    // Stored after all options, so their order does not matter: `c ctrl shift` and `c shift ctrl`
    // both give 'C' - 'A' + 1 = 3.
    event.uChar.AsciiChar = character;
    event.dwControlKeyState = state;
    return record;
}

INPUT_RECORD mouseEvent(const std::vector<Token> &args)
{
    // Zeroed, so position, buttons and event flags stay 0.
    INPUT_RECORD record{};
    record.EventType = MOUSE_EVENT;
    for (const Token &t : args) {
        if (t.quoted || t.hasKey || t.text != "scrolllock")
            throw ScenarioError("unknown mouse option `" + t.text + "`");
        record.Event.MouseEvent.dwControlKeyState |= SCROLLLOCK_ON;
    }
    return record;
}
