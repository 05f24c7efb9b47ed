#pragma once
// The CRC-32 register of the content comparison: polynomial 0x04C11DB7, most significant bit
// first, initial value 0, no final inversion and no length suffix. "abc" gives 0x2C17398C.
#include <cstddef>
#include <cstdint>

namespace duovex {

constexpr uint32_t CrcPolynomial = 0x04C11DB7;

// Builds the lookup tables; the program does this once before any CRC is computed. Safe to call
// again.
void BuildCrcTable();
// The byte table: entry i is i shifted left by 24 bits, divided eight times by the polynomial.
const uint32_t* CrcTable();
// Feeds length bytes to the register crc and returns the new register. Uses carry-less
// multiplication where the processor has it, a slicing table otherwise; the result is the same.
uint32_t UpdateCrc(uint32_t crc, const void* data, size_t length);
// The same through the plain byte loop only; the reference the fast paths are checked against.
uint32_t UpdateCrcBytewise(uint32_t crc, const void* data, size_t length);

}  // namespace duovex
