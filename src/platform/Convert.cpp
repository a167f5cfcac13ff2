/*
 * Reads numbers from text, rounds them, and writes them back as text. Reading runs through
 * ParseLeadingNumber: Val hands it the text as it stands, while the box functions pass the text
 * through boxForm first, so that a comma can be the decimal point there. Writing splits a value
 * into decimal digits held in a Dec, and the layout code works on those digits and not on the
 * binary value. Format picks the pattern section that fits the sign, and parseSection and
 * formatSection carry it out. Nothing is kept between calls.
 */
#include "platform/Convert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Reading numbers

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Reads as far as the number goes and ignores the rest; blanks between digits are skipped, so "1
// 2" reads as 12. For "-12.5e1" significant becomes "125" and scale 2, the exponent makes power 3,
// and 0.125e3 with the sign gives -125, length 7.
LeadingNumber ParseLeadingNumber(std::string_view t)
{
    LeadingNumber r;
    const size_t n = t.size();
    size_t i = 0;
    auto skip = [&] {
        while (i < n && isBlank(t[i])) ++i;
    };
    skip();
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        neg = t[i] == '-';
        ++i;
        skip();
    }
    // The mantissa as 0.<significant digits> times 10^scale: leading zeros are dropped (those
    // after the point lower the scale), so a decimal written out with hundreds of zeros keeps
    // its digits; beyond the digits a double can tell apart only whether any is nonzero counts.
    constexpr size_t kKeptDigits = 800;
    std::string significant;
    significant.reserve(32);
    long long scale = 0;
    bool point = false, dropped = false;
    int digits = 0;
    // One past the last character that belongs to the number. Trailing blanks and an exponent
    // letter without digits stay outside: "12 e" gives length 2.
    size_t end = 0;
    while (i < n) {
        const char c = t[i];
        if (isDigit(c)) {
            if (significant.empty() && c == '0') {
                // 0.0012 brings scale to -2 here and is later read as 0.12e-2.
                if (point) --scale;
            } else {
                if (significant.size() < kKeptDigits) significant.push_back(c);
                else if (c != '0') dropped = true;
                if (!point) ++scale;
            }
            if (digits < INT32_MAX) ++digits;
            ++i;
            end = i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
            if (digits > 0) end = i;
        } else if (isBlank(c)) {
            ++i;
        } else {
            break;
        }
    }
    if (digits == 0) return r;  // no number: value 0, nothing consumed
    // Exponent: E or D in either case, optional sign, digits (blanks may stand between).
    size_t j = i;
    long long e = 0;
    if (j < n && (t[j] == 'E' || t[j] == 'e' || t[j] == 'D' || t[j] == 'd')) {
        ++j;
        while (j < n && isBlank(t[j])) ++j;
        bool eneg = false;
        if (j < n && (t[j] == '+' || t[j] == '-')) {
            eneg = t[j] == '-';
            ++j;
            while (j < n && isBlank(t[j])) ++j;
        }
        bool any = false;
        while (j < n && (isDigit(t[j]) || isBlank(t[j]))) {
            if (isDigit(t[j])) {
                // Growth stops once e reaches 1000000000, so a long row of exponent digits cannot
                // overflow it.
                if (e < 1000000000) e = e * 10 + (t[j] - '0');
                any = true;
                end = j + 1;
            }
            ++j;
        }
        if (!any) e = 0;
        else if (eneg) e = -e;
    }
    double v = 0;
    if (!significant.empty()) {
        const long long power = scale + e;
        // Beyond these powers no double is near: infinity above, zero below.
        if (power > 400) {
            v = std::numeric_limits<double>::infinity();
        } else if (power >= -400) {
            std::string clean = "0." + significant;
            // Stands for the nonzero digits past kKeptDigits: it holds the value just above a tie
            // between two doubles, which would otherwise round as an exact half.
            if (dropped) clean.push_back('1');
            clean += 'e' + std::to_string(power);
            const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
            // from_chars leaves v unchanged when the result is out of range, so the sign of power
            // has to tell overflow from underflow.
            if (res.ec == std::errc::result_out_of_range) v = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        // Set for nonzero text whose double is infinite, zero or below the smallest normal one.
        // Text made of zeros does not get here.
        r.beyondRange = !(std::fabs(v) >= std::numeric_limits<double>::min() && std::isfinite(v));
    }
    r.value = neg ? -v : v;
    r.length = static_cast<int>(end);
    r.found = true;
    return r;
}

// toLatin1 gives one byte for each UTF-16 unit, so length also counts positions in the QString.
// BoxNumberFault relies on this when it cuts the text at length.
LeadingNumber ParseLeadingNumber(const QString& text)
{
    const QByteArray b = text.toLatin1();
    return ParseLeadingNumber(std::string_view(b.constData(), size_t(b.size())));
}

double Val(std::string_view text) { return ParseLeadingNumber(text).value; }
double Val(const QString& text) { return ParseLeadingNumber(text).value; }

// ---------------------------------------------------------------------------------------------
// Reading a box

namespace {
// A box's text as its number is read: every kind of space (the no-break space of a thousands
// sign among them) a blank, the first comma the decimal point (as the entry check writes it).
QString boxForm(const QString& text)
{
    QString t = text;
    for (QChar& c : t)
        if (c.isSpace()) c = QLatin1Char(' ');
    // Just the first comma changes: "1,234.5" becomes "1.234.5", which reads as 1.234 with ".5"
    // left over, so BoxNumberFault reports MoreThanANumber.
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0) t[comma] = QLatin1Char('.');
    return t;
}
QString fromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
}  // namespace

LeadingNumber ReadBox(const QString& text) { return ParseLeadingNumber(boxForm(text)); }
LeadingNumber ReadBox(std::string_view utf8) { return ReadBox(fromUtf8(utf8)); }

double BoxValue(const QString& text) { return ReadBox(text).value; }
double BoxValue(std::string_view utf8) { return ReadBox(utf8).value; }

QString BoxValueText(const QString& text)
{
    const double v = BoxValue(text);
    return PlainNumber(v == 0 ? 0.0 : v);
}

// The order of the tests decides which fault is named: "1e999 x" is BeyondRange, because the range
// is tested before the leftover text.
BoxFault BoxNumberFault(const QString& text)
{
    const QString t = boxForm(text);
    const LeadingNumber n = ParseLeadingNumber(t);
    if (!n.found) return t.trimmed().isEmpty() ? BoxFault::Empty : BoxFault::NotANumber;
    if (n.beyondRange) return BoxFault::BeyondRange;
    if (!t.mid(n.length).trimmed().isEmpty()) return BoxFault::MoreThanANumber;
    return BoxFault::None;
}

bool HoldsNumber(std::string_view utf8) { return BoxNumberFault(fromUtf8(utf8)) == BoxFault::None; }
bool HoldsNumber(const QString& text) { return BoxNumberFault(text) == BoxFault::None; }

// Rewrites a box's number so that Val reads the same value from it; text with a fault comes back
// untouched. "1,5" becomes "1.5", while " 2.50 " is kept, blanks included, since the plain reader
// already gets 2.5 from all of it.
QString BoxNumberText(const QString& text)
{
    if (BoxNumberFault(text) != BoxFault::None) return text;
    const LeadingNumber read = ReadBox(text);
    qsizetype b = 0, e = text.size();
    while (b < e && (text[b] == QLatin1Char(' ') || text[b] == QLatin1Char('\t'))) ++b;
    while (e > b && (text[e - 1] == QLatin1Char(' ') || text[e - 1] == QLatin1Char('\t'))) --e;
    const QString plain = text.mid(b, e - b);
    const LeadingNumber asIs = ParseLeadingNumber(plain);
    if (asIs.found && asIs.length == plain.size() && asIs.value == read.value) return text;
    const double v = read.value + 0.0;  // -0 is 0
    const QString fifteen = PlainNumber(v);
    // Fifteen digits can lose the last bits: 0,30000000000000004 would become 0.3, a different
    // double, so it goes on to the shortest exact form.
    if (ParseLeadingNumber(fifteen).value == v) return fifteen;
    // Beyond 15 significant digits: the shortest text that reads back to the same double.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, qsizetype(res.ptr - buf));
}

// ---------------------------------------------------------------------------------------------
// Whole numbers

double RoundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
    // compute explicitly so that nobody's fesetround can change the program's rounding.
    const double f = std::floor(v);
    const double d = v - f;
    if (d < 0.5) return f;
    if (d > 0.5) return f + 1;
    // Exactly half, so the even neighbour wins: 2.5 has f 2 and gives 2, 3.5 has f 3 and gives 4,
    // -2.5 has f -3 and gives -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

bool tryCLng(double v, int32_t& out, int32_t lo, int32_t hi)
{
    // Compared as doubles, before any conversion: a value beyond the limits never reaches an
    // integer type.
    if (!std::isfinite(v)) return false;
    const double r = RoundHalfEven(v);
    if (!(r >= double(lo) && r <= double(hi))) return false;
    out = static_cast<int32_t>(r);
    return true;
}

bool tryCLng(double v, int32_t& out) { return tryCLng(v, out, INT32_MIN, INT32_MAX); }

bool tryCInt(double v, int16_t& out)
{
    int32_t r = 0;
    if (!tryCLng(v, r, INT16_MIN, INT16_MAX)) return false;
    out = static_cast<int16_t>(r);
    return true;
}

int16_t CInt(double v)
{
    // Needs no starting value: tryCInt writes it whenever it returns true, and otherwise the throw
    // leaves before it is read.
    int16_t r;
    if (!tryCInt(v, r)) throw std::overflow_error("Overflow: value out of the 16-bit integer range");
    return r;
}

int32_t CLng(double v)
{
    int32_t r;
    if (!tryCLng(v, r)) throw std::overflow_error("Overflow: value out of the 32-bit integer range");
    return r;
}

// Int goes down and Fix goes towards zero: -2.5 gives -3 and -2.
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

// Halves go up, unlike in RoundHalfEven: with no decimals 2.5 gives 3 and -2.5 gives -2. The
// product is binary, so 1.005 at two decimals falls just short of the half and gives 1; Format,
// which rounds decimal digits, gives 1.01.
double RoundTo(double v, int decimals)
{
    const double p = std::pow(10.0, decimals);
    return std::floor(p * v + 0.5) / p;
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a double

namespace {

// value = (neg ? -1 : 1) * d0.d1d2... * 10^exp ; zero has digits "0".
struct Dec {
    bool neg = false;
    // Holds no trailing zeros, and a nonzero value starts with a nonzero digit; isZero rests on
    // this.
    std::string digits = "0";
    int exp = 0;
    bool isZero() const { return digits == "0"; }
};

// Lets to_chars do the rounding and takes its text apart: 1234.5 at 15 digits is
// 1.23450000000000e+03, which gives digits "12345" and exp 3. NaN and infinity come back as zero,
// so the public functions test for them first.
Dec toDec(double v, int significant)
{
    Dec d;
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string s(buf, res.ptr);
    size_t i = 0;
    if (s[0] == '-') {
        d.neg = true;
        i = 1;
    }
    const size_t epos = s.find('e');
    d.digits.clear();
    for (size_t k = i; k < epos; ++k)
        if (isDigit(s[k])) d.digits.push_back(s[k]);
    d.exp = std::stoi(s.substr(epos + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Takes the digits from the float itself: 0.1F gives "1" at seven digits, while the same value
// widened to double would show 0.100000001490116 at fifteen.
Dec toDecSingle(float v)
{
    Dec d;
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    std::string s(buf, res.ptr);
    size_t i = 0;
    if (s[0] == '-') {
        d.neg = true;
        i = 1;
    }
    const size_t epos = s.find('e');
    d.digits.clear();
    for (size_t k = i; k < epos; ++k)
        if (isDigit(s[k])) d.digits.push_back(s[k]);
    d.exp = std::stoi(s.substr(epos + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds the magnitude to k decimals, halves away from zero.
void roundDecimals(Dec& d, int k)
{
    if (d.isZero()) return;
    // 1.005 at k = 2 has digits "1005" and exp 0, so three digits stay and the dropped 5 rounds
    // them up to 1.01, although the double lies slightly below 1.005.
    const long keep = long(d.exp) + k + 1;  // digits that stay
    if (keep >= long(d.digits.size())) return;
    // The value is under a tenth of the last kept place here, so it cannot round up.
    if (keep < 0) {
        d.digits = "0";
        d.exp = 0;
        return;
    }
    // keep may be 0: 0.06 at one decimal drops its 6, has no digit left to raise, and the insert
    // below makes it 0.1.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            d.digits[size_t(i)]++;
        } else {
            // Every kept digit was a nine: 0.996 at two decimals goes from "99" to "100" while exp
            // rises from -1 to 0, giving 1.
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
        }
    }
    if (d.digits.empty()) {
        d.digits = "0";
        d.exp = 0;
        return;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") d.exp = 0;
}

// Places past the stored digits are filled with zeros: digits "12" with exp 3 give 1200.
std::string intPart(const Dec& d)
{
    if (d.isZero() || d.exp < 0) return "0";
    std::string s;
    for (int i = 0; i <= d.exp; ++i) s.push_back(size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0');
    return s;
}

std::string fracPart(const Dec& d, int k)  // exactly k decimals
{
    std::string s;
    for (int j = 1; j <= k; ++j) {
        // Index 0 is the first significant digit, and places outside the stored digits become '0'.
        // For 0.0012 exp is -3, so j = 3 is the first to reach a digit.
        const long idx = long(d.exp) + j;
        s.push_back(!d.isZero() && idx >= 0 && idx < long(d.digits.size()) ? d.digits[size_t(idx)] : '0');
    }
    return s;
}

std::string expText(int e, int minDigits, bool alwaysSign)
{
    std::string s;
    if (e < 0) s.push_back('-');
    else if (alwaysSign) s.push_back('+');
    std::string digits = std::to_string(std::abs(e));
    while (int(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return s + digits;
}

// The general number text: fixed for moderate magnitudes, exponent form beyond `precision`
// integer digits or below 1E-4. `zeroBeforePoint` chooses "0.5" over ".5".
std::string generalText(const Dec& d, int precision, bool zeroBeforePoint)
{
    if (d.isZero()) return "0";
    std::string s = d.neg ? "-" : "";
    // With precision 15, 123456789012345 has exp 14 and stays fixed, while the next power of ten
    // is written 1E+15. At the small end 0.0001 stays fixed and 0.00001 becomes 1E-05.
    if (d.exp >= precision || d.exp < -4) {
        s.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            s.push_back('.');
            s.append(d.digits, 1, std::string::npos);
        }
        s += "E" + expText(d.exp, 2, true);
        return s;
    }
    if (d.exp >= 0) {
        s += intPart(d);
        const int nfrac = int(d.digits.size()) - d.exp - 1;
        if (nfrac > 0) s += "." + fracPart(d, nfrac);
    } else {
        if (zeroBeforePoint) s += "0";
        s += "." + fracPart(d, int(d.digits.size()) - d.exp - 1);
    }
    return s;
}

QString nonFinite(double v)
{
    if (std::isnan(v)) return QStringLiteral("NaN");
    return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
}

QString q(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

}  // namespace

QString Trimmed(double v)
{
    if (!std::isfinite(v)) return nonFinite(v);
    return q(generalText(toDec(v, 15), 15, false));
}

// The blank stands where a minus would, so 5 and -5 give texts of equal length.
QString Str(double v)
{
    const QString t = Trimmed(v);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QString TrimmedSingle(float v)
{
    if (!std::isfinite(v)) return nonFinite(v);
    return q(generalText(toDecSingle(v), 7, false));
}

QString StrSingle(float v)
{
    const QString t = TrimmedSingle(v);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QString PrintForm(double v) { return Str(v) + QLatin1Char(' '); }

QString PlainNumber(double v)
{
    if (!std::isfinite(v)) return nonFinite(v);
    return q(generalText(toDec(v, 15), 15, true));
}

QString PlainNumberSingle(float v)
{
    if (!std::isfinite(v)) return nonFinite(v);
    return q(generalText(toDecSingle(v), 7, true));
}

QString Scientific(double v) { return Format(v, QStringLiteral("0.00E+00")); }

// ---------------------------------------------------------------------------------------------
// Format patterns

namespace {

// What one pattern section asks for: "#,##0.00" gives intPlaces 4, intZeros 1, group set,
// decPlaces 2 and decZeros 2.
struct Section {
    // Integer part
    int intPlaces = 0;  // '0' and '#' before the point
    int intZeros = 0;   // minimum integer digits
    bool group = false;
    bool hasPoint = false;
    int decPlaces = 0;  // placeholders after the point
    int decZeros = 0;   // minimum decimals (up to the last '0')
    bool hasExp = false;
    bool expAlwaysSign = false;
    bool expUpper = true;
    int expDigits = 0;
    bool percent = false;
    // Literal text around the number: before the first placeholder, and after the last.
    std::string prefix, suffix;
};

// The state moves from Pre through the number to Post and does not go back. A literal after a
// placeholder ends the number, so in "0 0" the second 0 is suffix text.
Section parseSection(const std::string& p)
{
    Section s;
    enum { Pre, Int, Dec, Exp, Post } state = Pre;
    bool seenZeroInt = false;
    int decIndex = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        std::string* lit = (state == Pre) ? &s.prefix : &s.suffix;
        if (c == '\\' && i + 1 < p.size()) {
            if (state != Pre) state = Post;
            (state == Pre ? s.prefix : s.suffix).push_back(p[++i]);
            continue;
        }
        if (c == '"') {
            size_t j = p.find('"', i + 1);
            if (j == std::string::npos) j = p.size();
            if (state != Pre) state = Post;
            (state == Pre ? s.prefix : s.suffix) += p.substr(i + 1, j - i - 1);
            i = j;
            continue;
        }
        if ((c == '0' || c == '#') && (state == Pre || state == Int)) {
            state = Int;
            ++s.intPlaces;
            // From the first 0 on, a # counts like a 0: "0#" asks for at least two integer digits.
            if (c == '0') seenZeroInt = true;
            if (seenZeroInt) ++s.intZeros;
            continue;
        }
        if (c == ',' && state == Int) {
            s.group = true;
            continue;
        }
        if (c == '.' && (state == Pre || state == Int)) {
            state = Dec;
            s.hasPoint = true;
            continue;
        }
        if ((c == '0' || c == '#') && state == Dec) {
            ++s.decPlaces;
            ++decIndex;
            if (c == '0') s.decZeros = decIndex;
            continue;
        }
        // Without a + or - right after it, the letter is literal text.
        if ((c == 'E' || c == 'e') && (state == Int || state == Dec) && i + 1 < p.size() &&
            (p[i + 1] == '+' || p[i + 1] == '-')) {
            s.hasExp = true;
            s.expUpper = c == 'E';
            s.expAlwaysSign = p[i + 1] == '+';
            ++i;
            while (i + 1 < p.size() && (p[i + 1] == '0' || p[i + 1] == '#')) {
                ++i;
                if (p[i] == '0') ++s.expDigits;
            }
            state = Post;
            continue;
        }
        // The sign also stays in the literal text. An escaped or quoted % was handled above and
        // does not scale the value.
        if (c == '%') s.percent = true;
        if (state == Int || state == Dec) state = Post;
        lit->push_back(c);
    }
    return s;
}

std::string groupThousands(const std::string& digits)
{
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(digits[size_t(i)]);
        // A comma goes in when the digits still to come form whole groups of three: 1234567 gets
        // one after the 1 and one after the 4.
        const int rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

// Takes the magnitude and the sign apart from each other, because the minus is written before the
// prefix and not next to the digits.
std::string formatSection(double mag, bool negSign, const Section& s)
{
    if (s.percent) mag *= 100;
    // Must follow the scaling: 0.29 * 100 is 28.999999999999996, which fifteen digits bring back
    // to 29.
    Dec d = toDec(mag, 15);
    std::string body;
    if (s.hasExp) {
        const int nInt = std::max(1, s.intPlaces);
        int e = 0;
        Dec m = d;
        // The second attempt is for rounding that adds a digit. 9.999 under "0.00E+00" rounds to
        // 10 with e 0; d takes over that 10, e becomes 1, and the text is 1.00E+01.
        for (int attempt = 0; attempt < 2; ++attempt) {
            e = d.isZero() ? 0 : d.exp - (nInt - 1);
            m = d;
            m.exp -= e;
            roundDecimals(m, s.decPlaces);
            if (m.isZero() || m.exp < nInt) break;
            // Rounding carried into a new digit: shift the exponent.
            d = m;
            d.exp += e;
        }
        std::string ip = intPart(m);
        std::string fp = fracPart(m, s.decPlaces);
        while (int(fp.size()) > s.decZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
        if (ip == "0" && s.intZeros == 0 && s.intPlaces > 0) ip.clear();
        while (int(ip.size()) < s.intZeros) ip.insert(ip.begin(), '0');
        body = ip;
        if (!fp.empty()) body += "." + fp;
        body += std::string(s.expUpper ? "E" : "e") + expText(e, std::max(1, s.expDigits), s.expAlwaysSign);
    } else {
        roundDecimals(d, s.decPlaces);
        std::string ip = intPart(d);
        std::string fp = fracPart(d, s.decPlaces);
        while (int(fp.size()) > s.decZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
        // Where the pattern has no 0 before the point, a lone zero is dropped: 0.5 under "#.##"
        // gives ".5".
        if (ip == "0" && s.intZeros == 0) ip.clear();
        while (int(ip.size()) < s.intZeros) ip.insert(ip.begin(), '0');
        // Grouping comes after the zero padding, so that "0,000" turns 5 into 0,005.
        if (s.group) ip = groupThousands(ip);
        body = ip;
        if (!fp.empty()) body += "." + fp;
        // Zero under "#" has lost its only digit by now; this keeps a number in the text.
        if (body.empty()) body = "0";
    }
    return (negSign ? "-" : "") + s.prefix + body + s.suffix;
}

std::string lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, and a plain char may be negative.
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// A named format has to be the whole pattern, in any letter case. Otherwise up to three sections
// serve positive, negative and zero values, and a missing or empty second or third one falls back
// to the first.
QString Format(double v, const QString& pattern)
{
    if (!std::isfinite(v)) return nonFinite(v);
    const std::string p = pattern.toStdString();
    const std::string name = lower(p);
    if (p.empty() || name == "general number") return PlainNumber(v);
    if (name == "scientific") return Format(v, QStringLiteral("0.00E+00"));
    if (name == "fixed") return Format(v, QStringLiteral("0.00"));
    if (name == "standard") return Format(v, QStringLiteral("#,##0.00"));
    if (name == "percent") return Format(v, QStringLiteral("0.00%"));

    std::vector<std::string> sections;
    {
        // Cuts at semicolons outside quotes. Quotes and backslashes stay in the pieces, because
        // parseSection interprets them.
        std::string cur;
        bool inQuote = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const char c = p[i];
            if (c == '"') inQuote = !inQuote;
            if (c == '\\' && i + 1 < p.size()) {
                cur.push_back(c);
                cur.push_back(p[++i]);
                continue;
            }
            if (c == ';' && !inQuote) {
                sections.push_back(cur);
                cur.clear();
                continue;
            }
            cur.push_back(c);
        }
        // Pushed even when empty, so sections[0] exists.
        sections.push_back(cur);
    }
    // This section supplies its own sign: -5 under "0;(0)" gives (5), with no minus.
    if (v < 0 && sections.size() >= 2 && !sections[1].empty())
        return q(formatSection(-v, false, parseSection(sections[1])));
    if (v == 0 && sections.size() >= 3 && !sections[2].empty())
        return q(formatSection(0, false, parseSection(sections[2])));
    return q(formatSection(std::fabs(v), v < 0, parseSection(sections[0])));
}

// ---------------------------------------------------------------------------------------------
// Print zones

int PaddingToNextZone(int column)
{
    // On the first column of a zone this is still a whole zone ahead, so items never run together.
    const int next = (column / PrintZoneWidth + 1) * PrintZoneWidth;
    return next - column;
}

// startColumn shifts the zones but adds no blanks before the first item. An empty item still uses
// up a zone, since the next one pads onward from there.
QString PrintZones(const QStringList& items, int startColumn)
{
    QString out;
    int col = startColumn;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) {
            const int pad = PaddingToNextZone(col);
            out += QString(pad, QLatin1Char(' '));
            col += pad;
        }
        out += items[i];
        col += int(items[i].size());
    }
    return out;
}

}  // namespace platform
