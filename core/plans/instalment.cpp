#include "instalment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A whole number of any size, in base 2^32 from the lowest digit: just what
// the exact comparison needs. Boost's cpp_int would do, but the Windows
// build is cross-compiled against MinGW's own headers, which Debian's Boost
// does not reach; products of two amounts use the compiler's 128-bit
// integer (WideInteger) instead.
class Natural {
public:
    explicit Natural(std::uint64_t value)
    {
        for (; value != 0; value >>= 32)
            digits_.push_back(std::uint32_t(value));
    }

    Natural& operator*=(std::uint64_t factor)
    {
        const Natural low = Times(std::uint32_t(factor));
        Natural high = Times(std::uint32_t(factor >> 32));
        if (!high.digits_.empty())
            high.digits_.insert(high.digits_.begin(), 0);
        *this = Sum(low, high);
        return *this;
    }

    // `this` − `other`, for `other` ≤ `this`.
    Natural Minus(const Natural& other) const
    {
        Natural result = *this;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < result.digits_.size(); ++i) {
            std::int64_t digit = std::int64_t(result.digits_[i]) - borrow
                - (i < other.digits_.size() ? std::int64_t(other.digits_[i]) : 0);
            borrow = digit < 0 ? 1 : 0;
            result.digits_[i] = std::uint32_t(digit + (borrow << 32));
        }
        result.Trim();
        return result;
    }

    friend bool operator>=(const Natural& a, const Natural& b)
    {
        if (a.digits_.size() != b.digits_.size())
            return a.digits_.size() > b.digits_.size();
        for (std::size_t i = a.digits_.size(); i-- > 0;)
            if (a.digits_[i] != b.digits_[i])
                return a.digits_[i] > b.digits_[i];
        return true;
    }

    static Natural Power(std::uint32_t base, int exponent)
    {
        Natural result(1);
        for (int i = 0; i < exponent; ++i)
            result = result.Times(base);
        return result;
    }

private:
    Natural Times(std::uint32_t factor) const
    {
        Natural result(0);
        std::uint64_t carry = 0;
        for (std::uint32_t digit : digits_) {
            carry += std::uint64_t(digit) * factor;
            result.digits_.push_back(std::uint32_t(carry));
            carry >>= 32;
        }
        if (carry != 0)
            result.digits_.push_back(std::uint32_t(carry));
        result.Trim();
        return result;
    }

    static Natural Sum(const Natural& a, const Natural& b)
    {
        Natural result(0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.digits_.size(), b.digits_.size()); ++i) {
            carry += (i < a.digits_.size() ? a.digits_[i] : 0ull) + (i < b.digits_.size() ? b.digits_[i] : 0ull);
            result.digits_.push_back(std::uint32_t(carry));
            carry >>= 32;
        }
        if (carry != 0)
            result.digits_.push_back(std::uint32_t(carry));
        return result;
    }

    void Trim()
    {
        while (!digits_.empty() && digits_.back() == 0)
            digits_.pop_back();
    }

    std::vector<std::uint32_t> digits_;
};

// Whether PMT ≥ `whole`. With a = denominator and b = a + numerator,
// PMT = balance × numerator × bⁿ / (a × (bⁿ − aⁿ)).
bool InstalmentReaches(qint64 balance, qint64 numerator, qint64 denominator, int payments, qint64 whole)
{
    const Natural growth = Natural::Power(std::uint32_t(denominator + numerator), payments);
    Natural owed = growth;
    owed *= std::uint64_t(balance) * std::uint64_t(numerator);
    Natural paid = growth.Minus(Natural::Power(std::uint32_t(denominator), payments));
    paid *= std::uint64_t(whole) * std::uint64_t(denominator);
    return owed >= paid;
}

} // namespace

qint64 TruncatedInstalment(qint64 balance, qint64 numerator, qint64 denominator, int payments)
{
    if (payments <= 0 || balance <= 0)
        return std::max<qint64>(balance, 0);
    if (numerator == 0)
        return balance / payments;
    const long double rate = static_cast<long double>(numerator) / denominator;
    const long double instalment = balance * rate / -std::expm1(-payments * std::log1p(rate));
    const long double nearest = std::round(instalment);
    if (std::fabs(instalment - nearest) > 1e-3L)
        return qint64(std::floor(instalment));
    const qint64 whole = qint64(nearest);
    return InstalmentReaches(balance, numerator, denominator, payments, whole) ? whole : whole - 1;
}
