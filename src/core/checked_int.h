#pragma once

#include <QString>

#include <concepts>
#include <limits>
#include <type_traits>

namespace rivod {

// A run-time error as the game reports it: a number and the run-time's description.
struct RuntimeError
{
    qint32 number;
    QString description;
};

// Raises run-time error `number` with its standard description.
[[noreturn]] void raiseError(qint32 number);
QString errorDescription(qint32 number);

constexpr qint32 kErrOverflow = 6;

// A signed integer of the game's record whose additions, subtractions, multiplications and
// negations raise run-time error 6 when the result leaves the type's range, as the save files
// and the game's rules expect of 16-bit and 32-bit counters.
template <typename T>
class Checked
{
    static_assert(std::is_same_v<T, qint16> || std::is_same_v<T, qint32>);

public:
    using value_type = T;

    constexpr Checked() = default;
    template <std::integral U>
    constexpr Checked(U v) : m_v(narrow(static_cast<long long>(v))) {}
    template <typename U>
    constexpr Checked(Checked<U> v) : m_v(narrow(v.value())) {}

    static constexpr T narrow(long long v)
    {
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            raiseError(kErrOverflow);
        return static_cast<T>(v);
    }

    constexpr T value() const { return m_v; }
    constexpr operator T() const { return m_v; }

    Checked operator-() const { return Checked(-static_cast<long long>(m_v)); }

    template <std::integral U>
    Checked& operator+=(U v) { m_v = narrow(static_cast<long long>(m_v) + v); return *this; }
    template <std::integral U>
    Checked& operator-=(U v) { m_v = narrow(static_cast<long long>(m_v) - v); return *this; }
    template <std::integral U>
    Checked& operator*=(U v) { m_v = narrow(static_cast<long long>(m_v) * v); return *this; }
    template <typename U>
    Checked& operator+=(Checked<U> v) { return *this += v.value(); }
    template <typename U>
    Checked& operator-=(Checked<U> v) { return *this -= v.value(); }
    template <typename U>
    Checked& operator*=(Checked<U> v) { return *this *= v.value(); }

private:
    T m_v = 0;
};

using Int16 = Checked<qint16>;
using Int32 = Checked<qint32>;

// Mixed widths compute in the wider type, a plain number in the checked operand's type.
template <typename A, typename B>
using WiderChecked = Checked<std::conditional_t<(sizeof(A) >= sizeof(B)), A, B>>;

template <typename A, typename B>
WiderChecked<A, B> operator+(Checked<A> a, Checked<B> b) { return WiderChecked<A, B>::narrow(static_cast<long long>(a.value()) + b.value()); }
template <typename A, typename B>
WiderChecked<A, B> operator-(Checked<A> a, Checked<B> b) { return WiderChecked<A, B>::narrow(static_cast<long long>(a.value()) - b.value()); }
template <typename A, typename B>
WiderChecked<A, B> operator*(Checked<A> a, Checked<B> b) { return WiderChecked<A, B>::narrow(static_cast<long long>(a.value()) * b.value()); }

template <typename A, std::integral B>
Checked<A> operator+(Checked<A> a, B b) { return Checked<A>::narrow(static_cast<long long>(a.value()) + b); }
template <typename A, std::integral B>
Checked<A> operator+(B b, Checked<A> a) { return Checked<A>::narrow(static_cast<long long>(b) + a.value()); }
template <typename A, std::integral B>
Checked<A> operator-(Checked<A> a, B b) { return Checked<A>::narrow(static_cast<long long>(a.value()) - b); }
template <typename A, std::integral B>
Checked<A> operator-(B b, Checked<A> a) { return Checked<A>::narrow(static_cast<long long>(b) - a.value()); }
template <typename A, std::integral B>
Checked<A> operator*(Checked<A> a, B b) { return Checked<A>::narrow(static_cast<long long>(a.value()) * b); }
template <typename A, std::integral B>
Checked<A> operator*(B b, Checked<A> a) { return Checked<A>::narrow(static_cast<long long>(b) * a.value()); }

} // namespace rivod
