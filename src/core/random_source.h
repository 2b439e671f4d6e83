#pragma once
// The pseudo-random source of the memory fill and the noise model. Injectable so
// that tests can script it; at run time it is seeded from the local date and time.

#include <cstdint>
#include <random>

namespace sertavo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(uint64_t s) = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

class DefaultRandom final : public RandomSource {
public:
    void seed(uint64_t s) override { gen_.seed(s); }
    double next() override {
        // 53 random bits give every double in [0, 1) with equal spacing.
        return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 gen_{0};
};

// The 14-digit decimal number yyyymmddhhmmss of the current local date and time.
uint64_t dateTimeSeed();

} // namespace sertavo
