/*
 * Converts between UTF-8 and Qt's UTF-16 so that bytes which are not valid UTF-8 survive the round
 * trip. On the way in, sequence_length decodes one character at a time, and a byte it rejects
 * becomes a lone low surrogate. On the way out, from_qt turns such a surrogate back into its byte
 * and leaves the rest to append_utf8.
 */
#include "platform/qt/conversions.h"

namespace platform::qt {
namespace {

constexpr char16_t first_kept_byte = 0xDC00; // + the byte, which is 0x80 or more

// The length of the UTF-8 sequence that starts the text, or 0 where it is not one.
std::size_t sequence_length(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The text must not be empty, which the loop in to_qt_keeping_bytes ensures.
    const unsigned char lead = byte(0);
    struct Form {
        unsigned char lead_mask, lead_bits;
        std::size_t length;
        char32_t least;
    };
    // Each form has the mask and bits of its lead byte, its length, and the least code that needs
    // this length. A lead byte from 0x80 to 0xBF, or from 0xF8 on, fits no form and gives 0.
    static constexpr Form forms[] = {{0x80, 0x00, 1, 0},
                                     {0xE0, 0xC0, 2, 0x80},
                                     {0xF0, 0xE0, 3, 0x800},
                                     {0xF8, 0xF0, 4, 0x10000}};
    for (const Form& form : forms) {
        if ((lead & form.lead_mask) != form.lead_bits) {
            continue;
        }
        if (text.size() < form.length) {
            return 0;
        }
        // The inverted mask leaves the lead byte's share of the code. For C3 A9 that is 3, and the
        // loop makes it (3 << 6) | 0x29 = 0xE9.
        code = lead & static_cast<unsigned char>(~form.lead_mask);
        for (std::size_t at = 1; at < form.length; ++at) {
            if ((byte(at) & 0xC0) != 0x80) {
                return 0;
            }
            code = (code << 6) | (byte(at) & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // Overlong forms fail on the least code: C0 80 decodes to 0, below 0x80. Encoded
        // surrogates must fail too, or ED B2 80, which is U+DC80, would come back as the single
        // byte 0x80.
        return code >= form.least && code <= 0x10FFFF && !surrogate ? form.length : 0;
    }
    return 0;
}

void append_utf8(std::string& text, char32_t code) {
    const auto add = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | (code >> 6));
        add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | (code >> 12));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | (code >> 18));
        add(0x80 | ((code >> 12) & 0x3F));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    }
}

} // namespace

QString to_qt_keeping_bytes(std::string_view text) {
    QString converted;
    // This is enough room, as no sequence yields more UTF-16 units than it has bytes.
    converted.reserve(static_cast<qsizetype>(text.size()));
    while (!text.empty()) {
        char32_t code = 0;
        std::size_t length = sequence_length(text, code);
        if (length == 0) {
            // Only one byte is given up, so a valid character right after a broken one is still
            // found.
            length = 1;
            code = first_kept_byte + static_cast<unsigned char>(text.front());
        }
        if (code < 0x10000) {
            converted.append(QChar(static_cast<char16_t>(code)));
        } else {
            converted.append(QChar(QChar::highSurrogate(code)));
            converted.append(QChar(QChar::lowSurrogate(code)));
        }
        text.remove_prefix(length);
    }
    return converted;
}

std::string from_qt(const QString& text) {
    std::string converted;
    converted.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // Pairs must be tested first, because the second half of a real pair can look like a kept
        // byte: U+1F480 is D83D DC80.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
            QChar::isLowSurrogate(text[at + 1].unicode())) {
            append_utf8(converted, QChar::surrogateToUcs4(unit, text[++at].unicode()));
        } else if (unit >= first_kept_byte + 0x80 && unit <= first_kept_byte + 0xFF) {
            converted.push_back(static_cast<char>(unit - first_kept_byte));
        } else if (QChar::isSurrogate(unit)) {
            // Any other lone surrogate has no UTF-8 form.
            append_utf8(converted, QChar::ReplacementCharacter);
        } else {
            append_utf8(converted, unit);
        }
    }
    return converted;
}

} // namespace platform::qt
