#include "instalment.h"

#include "wideinteger.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether PMT ≥ `whole`. With a = denominator and b = a + numerator,
// PMT = balance × numerator × bⁿ / (a × (bⁿ − aⁿ)).
bool InstalmentReaches(qint64 balance, qint64 numerator, qint64 denominator, int payments, qint64 whole)
{
    const WideInteger growth = boost::multiprecision::pow(WideInteger(denominator + numerator), unsigned(payments));
    const WideInteger owed = growth * balance * numerator;
    const WideInteger paid =
        (growth - boost::multiprecision::pow(WideInteger(denominator), unsigned(payments))) * whole * denominator;
    return owed >= paid;
}

} // namespace

qint64 TruncatedInstalment(qint64 balance, qint64 numerator, qint64 denominator, int payments)
{
    // With no payments left the whole balance is due at once; a balance of zero or less gives 0.
    if (payments <= 0 || balance <= 0)
        return std::max<qint64>(balance, 0);
    // The formula below would divide zero by zero at this rate.
    if (numerator == 0)
        return balance / payments;
    const long double rate = static_cast<long double>(numerator) / denominator;
    // This is balance × rate / (1 - (1 + rate)^-payments); expm1 and log1p keep the digits that a
    // small rate would lose in the subtraction. For 1200 at 1/100 over 12 payments it gives about
    // 106.62, so 106 is returned without the exact test.
    const long double instalment = balance * rate / -std::expm1(-payments * std::log1p(rate));
    const long double nearest = std::round(instalment);
    if (std::fabs(instalment - nearest) > 1e-3L)
        return qint64(std::floor(instalment));
    const qint64 whole = qint64(nearest);
    // The true value is just below or at least at `whole`. For 100 at 1/100 in one payment both
    // sides are 10100, so the instalment reaches 101 and 101 is returned.
    return InstalmentReaches(balance, numerator, denominator, payments, whole) ? whole : whole - 1;
}
