#pragma once

// Text building for crash handlers: appends into a caller's fixed buffer, never allocates, takes
// no lock and ignores the locale, so it is safe inside a signal handler. The text is always
// zero-terminated; what does not fit is cut and `truncated` is set.

#include <cstddef>
#include <cstdint>

namespace platform {

class SignalSafeText
{
public:
    SignalSafeText(char *buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity)
    {
        if (m_capacity > 0)
            m_buffer[0] = '\0';
    }

    SignalSafeText &append(const char *text, size_t maxLength = SIZE_MAX)
    {
        for (size_t i = 0; text && i < maxLength && text[i] != '\0'; ++i)
            appendChar(text[i]);
        return *this;
    }
    SignalSafeText &appendChar(char c)
    {
        if (m_length + 1 < m_capacity) {
            m_buffer[m_length++] = c;
            m_buffer[m_length] = '\0';
        } else {
            m_truncated = true;
        }
        return *this;
    }
    // Lower-case hexadecimal without prefix, at least `minDigits` digits.
    SignalSafeText &appendHex(uint64_t value, int minDigits = 1)
    {
        char digits[16];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0 && n < 16);
        while (n < minDigits && n < 16)
            digits[n++] = '0';
        while (n > 0)
            appendChar(digits[--n]);
        return *this;
    }
    SignalSafeText &appendDecimal(int64_t value)
    {
        char digits[20];
        int n = 0;
        uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
        do {
            digits[n++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            appendChar('-');
        while (n > 0)
            appendChar(digits[--n]);
        return *this;
    }

    const char *data() const { return m_buffer; }
    size_t length() const { return m_length; }
    bool truncated() const { return m_truncated; }
    // Drops everything after `length` characters (for undoing a piece that did not fit).
    void resize(size_t length)
    {
        if (length < m_length) {
            m_length = length;
            m_buffer[m_length] = '\0';
        }
    }

private:
    char *m_buffer;
    size_t m_capacity;
    size_t m_length = 0;
    bool m_truncated = false;
};

} // namespace platform
