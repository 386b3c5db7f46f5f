#pragma once
// Test-side byte builder: appends fields exactly as the file tables give them,
// independently of the writer under test, to make hand-built fixtures.

#include <cstdint>
#include <cstring>
#include <string>

struct ConstrutorBytes {
    std::string b;

    ConstrutorBytes& i16(int v)
    {
        const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
        b += static_cast<char>(u & 0xFF);
        b += static_cast<char>(u >> 8);
        return *this;
    }
    ConstrutorBytes& i32(int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) b += static_cast<char>((u >> (8 * k)) & 0xFF);
        return *this;
    }
    ConstrutorBytes& f32(float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return i32(static_cast<int32_t>(u));
    }
    // Windows-1252 bytes, blank-padded or cut to `largura`.
    ConstrutorBytes& txt(std::string bytes, std::size_t largura)
    {
        bytes.resize(largura, ' ');
        b += bytes;
        return *this;
    }
    ConstrutorBytes& raw(const std::string& bytes)
    {
        b += bytes;
        return *this;
    }
    std::size_t size() const { return b.size(); }
};
