/*
 * Stores components in their own type but calculates in float. limit() gives the top of the range
 * and convert() brings results back, clamped and, for integer types, rounded. The hue, saturation
 * and brightness setters go through getHsb and setHsb, so they share the rounding and the
 * treatment of greys found there. Colour arithmetic passes through rgb(), which carries the alpha
 * over.
 */
#pragma once
// RGBA colour with components of type T: ofColor (unsigned char, 0..255),
// ofShortColor (unsigned short, 0..65535) and ofFloatColor (float, 0..1).
//
// Constructors take the component type itself, so an int given to an ofColor
// keeps its low 8 bits (300 -> 44, -1 -> 255), as a plain conversion to
// unsigned char does. Arithmetic between colours clamps to the range.
// Hue, saturation and brightness use the same range as the components
// (0..255 for ofColor, 0..1 for ofFloatColor).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <type_traits>

template <typename T>
class ofColor_ {
 public:
  // getPtr() hands out the address of r, so this order is the one seen through that pointer;
  // operator[] uses the same.
  T r, g, b, a;

  static constexpr float limit() {
    return std::is_floating_point<T>::value ? 1.0f : float(std::numeric_limits<T>::max());
  }

  ofColor_() : r(T(limit())), g(T(limit())), b(T(limit())), a(T(limit())) {}  // opaque white
  ofColor_(T gray, T alpha = T(limit())) : r(gray), g(gray), b(gray), a(alpha) {}
  ofColor_(T r_, T g_, T b_, T a_ = T(limit())) : r(r_), g(g_), b(b_), a(a_) {}
  // Conversion between component types, scaled to the new range.
  template <typename S>
  ofColor_(const ofColor_<S>& c) {
    // From ofColor to ofShortColor k is 257, so 128 becomes 32896; from float to ofColor, 0.5
    // becomes 127.5 and rounds to 128.
    const float k = limit() / ofColor_<S>::limit();
    r = convert(c.r * k);
    g = convert(c.g * k);
    b = convert(c.b * k);
    a = convert(c.a * k);
  }
  ofColor_(const ofColor_& c, T alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
  ofColor_(const ofColor_&) = default;
  ofColor_& operator=(const ofColor_&) = default;

  static ofColor_ fromHsb(float hue, float saturation, float brightness, float alpha = limit()) {
    ofColor_ c;
    c.setHsb(hue, saturation, brightness, alpha);
    return c;
  }
  static ofColor_ fromHex(int hex, float alpha = limit()) {
    ofColor_ c;
    c.setHex(hex, alpha);
    return c;
  }

  void set(T gray, T alpha = T(limit())) {
    r = g = b = gray;
    a = alpha;
  }
  void set(T r_, T g_, T b_, T a_ = T(limit())) {
    r = r_;
    g = g_;
    b = b_;
    a = a_;
  }
  void set(const ofColor_& c) { *this = c; }
  // 0xRRGGBB.
  void setHex(int hex, float alpha = limit()) {
    // Bits above the low 24 are dropped, so an alpha packed into hex has no effect; it comes as
    // the second argument, in this type's range.
    const ofColor_<unsigned char> c((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff);
    *this = ofColor_(c);
    a = convert(alpha);
  }
  // Wider types are rounded to 8 bits per component, and alpha is left out.
  int getHex() const {
    const ofColor_<unsigned char> c(*this);
    return (int(c.r) << 16) | (int(c.g) << 8) | int(c.b);
  }

  // A grey has saturation 0 and so stays grey whatever hue it is given; the hue is not remembered.
  void setHue(float hue) {
    float h, s, v;
    getHsb(h, s, v);
    setHsb(hue, s, v, a);
  }
  // A grey reports hue 0, so raising its saturation tints it red. Black stays black.
  void setSaturation(float saturation) {
    float h, s, v;
    getHsb(h, s, v);
    setHsb(h, saturation, v, a);
  }
  void setBrightness(float brightness) {
    float h, s, v;
    getHsb(h, s, v);
    setHsb(h, s, brightness, a);
  }
  // Hue wraps around while saturation and brightness are clamped. For ofFloatColor, hue 0.25 at
  // full saturation and brightness gives h = 1.5: sector 1, f = 0.5, q = 0.5, and so the colour
  // (0.5, 1, 0).
  void setHsb(float hue, float saturation, float brightness, float alpha = limit()) {
    const float L = limit();
    const float s = std::clamp(saturation / L, 0.0f, 1.0f);
    const float v = std::clamp(brightness / L, 0.0f, 1.0f);
    float h = std::fmod(hue / L, 1.0f);
    // fmod keeps the sign, so a hue of -0.25 arrives negative and becomes 0.75.
    if (h < 0) h += 1.0f;
    h *= 6.0f;
    // A tiny negative hue can round up to exactly 1 above, making h 6; the remainder brings it
    // back to sector 0.
    const int sector = int(h) % 6;
    const float f = h - std::floor(h);
    // p is the lowest component, q the one falling across the sector and t the one rising.
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float rr = v, gg = t, bb = p;
    switch (sector) {
      case 0:
        rr = v;
        gg = t;
        bb = p;
        break;
      case 1:
        rr = q;
        gg = v;
        bb = p;
        break;
      case 2:
        rr = p;
        gg = v;
        bb = t;
        break;
      case 3:
        rr = p;
        gg = q;
        bb = v;
        break;
      case 4:
        rr = t;
        gg = p;
        bb = v;
        break;
      default:
        rr = v;
        gg = p;
        bb = q;
        break;
    }
    r = convert(rr * L);
    g = convert(gg * L);
    b = convert(bb * L);
    a = convert(alpha);
  }
  void getHsb(float& hue, float& saturation, float& brightness) const {
    const float L = limit();
    const float rr = r / L, gg = g / L, bb = b / L;
    const float mx = std::max({rr, gg, bb}), mn = std::min({rr, gg, bb});
    const float d = mx - mn;
    brightness = mx * L;
    // Black would divide by zero, so its saturation is set to 0.
    saturation = mx > 0 ? d / mx * L : 0;
    float h = 0;
    if (d > 0) {
      if (mx == rr)
        h = (gg - bb) / d;
      else if (mx == gg)
        h = 2 + (bb - rr) / d;
      else
        h = 4 + (rr - gg) / d;
      h /= 6;
      // Reds leaning to blue come out negative: (255, 0, 128) gives about -0.084, which becomes
      // 0.916, a hue near 234.
      if (h < 0) h += 1;
    }
    hue = h * L;
  }
  float getHue() const {
    float h, s, v;
    getHsb(h, s, v);
    return h;
  }
  float getSaturation() const {
    float h, s, v;
    getHsb(h, s, v);
    return s;
  }
  float getBrightness() const { return float(std::max({r, g, b})); }
  float getLightness() const { return (float(r) + float(g) + float(b)) / 3.0f; }

  // Blends alpha too. An amount outside 0..1 goes past the end colours and is then clamped; 100
  // towards 200 by 0.25 gives 125.
  ofColor_& lerp(const ofColor_& target, float amount) {
    r = convert(r + (float(target.r) - r) * amount);
    g = convert(g + (float(target.g) - g) * amount);
    b = convert(b + (float(target.b) - b) * amount);
    a = convert(a + (float(target.a) - a) * amount);
    return *this;
  }
  ofColor_ getLerped(const ofColor_& target, float amount) const { return ofColor_(*this).lerp(target, amount); }
  // Changes something only for float components, since integer ones cannot leave their range.
  ofColor_& clamp() {
    r = convert(r);
    g = convert(g);
    b = convert(b);
    a = convert(a);
    return *this;
  }
  ofColor_ getClamped() const { return ofColor_(*this).clamp(); }
  ofColor_& invert() {
    r = convert(limit() - r);
    g = convert(limit() - g);
    b = convert(limit() - b);
    return *this;
  }
  ofColor_ getInverted() const { return ofColor_(*this).invert(); }

  // Any index other than 0, 1 or 2 gives alpha.
  T& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  T operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  T* getPtr() { return &r; }
  const T* getPtr() const { return &r; }

  bool operator==(const ofColor_& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const ofColor_& c) const { return !(*this == c); }

  // Colour arithmetic acts on r, g and b; alpha is kept.
  ofColor_ operator+(const ofColor_& c) const { return rgb(float(r) + c.r, float(g) + c.g, float(b) + c.b); }
  ofColor_ operator-(const ofColor_& c) const { return rgb(float(r) - c.r, float(g) - c.g, float(b) - c.b); }
  // Scaled so that white changes nothing: in ofColor, 128 times 128 gives 64.
  ofColor_ operator*(const ofColor_& c) const {
    const float k = 1.0f / limit();
    return rgb(float(r) * c.r * k, float(g) * c.g * k, float(b) * c.b * k);
  }
  // For + and - the number is in component units, for * and / it is a plain factor.
  ofColor_ operator+(float f) const { return rgb(r + f, g + f, b + f); }
  ofColor_ operator-(float f) const { return rgb(r - f, g - f, b - f); }
  ofColor_ operator*(float f) const { return rgb(r * f, g * f, b * f); }
  // Division by zero returns the colour unchanged.
  ofColor_ operator/(float f) const { return f == 0 ? *this : rgb(r / f, g / f, b / f); }
  ofColor_& operator+=(const ofColor_& c) { return *this = *this + c; }
  ofColor_& operator-=(const ofColor_& c) { return *this = *this - c; }
  ofColor_& operator*=(const ofColor_& c) { return *this = *this * c; }
  ofColor_& operator+=(float f) { return *this = *this + f; }
  ofColor_& operator-=(float f) { return *this = *this - f; }
  ofColor_& operator*=(float f) { return *this = *this * f; }
  ofColor_& operator/=(float f) { return *this = *this / f; }

  static const ofColor_ white, gray, black, red, green, blue, cyan, magenta, yellow, orange;

 private:
  // Clamped to the range; integer types round to nearest.
  static T convert(float v) {
    // Clamping before the cast keeps the value representable in T.
    v = std::clamp(v, 0.0f, limit());
    if (std::is_floating_point<T>::value) return T(v);
    return T(std::lround(v));
  }
  ofColor_ rgb(float rr, float gg, float bb) const { return ofColor_(convert(rr), convert(gg), convert(bb), a); }
};

// Static members of a template are initialised in no set order, so another global's initialiser
// cannot rely on these colours being ready.
template <typename T>
const ofColor_<T> ofColor_<T>::white{T(limit()), T(limit()), T(limit())};
// The cast truncates, so the ofColor grey is 127, not 128.
template <typename T>
const ofColor_<T> ofColor_<T>::gray{T(limit() / 2), T(limit() / 2), T(limit() / 2)};
template <typename T>
const ofColor_<T> ofColor_<T>::black{T(0), T(0), T(0)};
template <typename T>
const ofColor_<T> ofColor_<T>::red{T(limit()), T(0), T(0)};
template <typename T>
const ofColor_<T> ofColor_<T>::green{T(0), T(limit()), T(0)};
template <typename T>
const ofColor_<T> ofColor_<T>::blue{T(0), T(0), T(limit())};
template <typename T>
const ofColor_<T> ofColor_<T>::cyan{T(0), T(limit()), T(limit())};
template <typename T>
const ofColor_<T> ofColor_<T>::magenta{T(limit()), T(0), T(limit())};
template <typename T>
const ofColor_<T> ofColor_<T>::yellow{T(limit()), T(limit()), T(0)};
template <typename T>
const ofColor_<T> ofColor_<T>::orange{T(limit()), T(limit() * 165 / 255), T(0)};

typedef ofColor_<unsigned char> ofColor;
typedef ofColor_<unsigned short> ofShortColor;
typedef ofColor_<float> ofFloatColor;

template <typename T>
std::ostream& operator<<(std::ostream& os, const ofColor_<T>& c) {
  // The unary plus below turns unsigned char into int, so that it prints as a number rather than a
  // character.
  if (std::is_floating_point<T>::value) return os << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
  return os << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a;
}
