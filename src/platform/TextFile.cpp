/*
 * Reads and writes delimited text as Windows-1252 bytes, converting to and from QString at the
 * edges. The reader loads the whole file within a size limit, cuts it at Ctrl-Z, and then moves
 * one position through the bytes; reads of items, numbers and lines share that position and can be
 * mixed. The writer sends all output through raw, which tracks the column and remembers any
 * failure until commit reports it. Output mode replaces the target only on a successful commit,
 * while append mode writes to the file itself.
 */
#include "platform/TextFile.h"

#include <algorithm>

#include "platform/Convert.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {
// Unicode of the Windows-1252 bytes 0x80..0x9F (0 where the code page has no character).
const char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QByteArray toWindows1252(const QString& text)
{
    // Gives one byte per UTF-16 unit, so the lengths agree; a character outside the code page
    // becomes "?", and one stored as a surrogate pair becomes two.
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] != 0 && kHigh[i] == u) {
                // The table index is the offset from 0x80: the euro sign 0x20AC stands at index 0
                // and becomes byte 0x80.
                b = char(0x80 + i);
                break;
            }
        if (u >= 0x80 && u < 0xA0) b = char(u);  // C1 controls pass through as bytes
        out.push_back(b);
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        // The five bytes without a character keep their value, 0x81 as U+0081, and toWindows1252
        // turns them back into the same byte.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) out.push_back(QChar(kHigh[b - 0x80]));
        else out.push_back(QChar(char16_t(b)));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reader

QString Excerpt(const QString& text, qsizetype limit)
{
    // At least 4, so that one character is left beside the three dots.
    limit = std::max<qsizetype>(limit, 4);
    // Only the head is looked at: a line of megabytes costs no more than a short one.
    QString t = text.left(limit + 64).trimmed();
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    // The second test catches a long text whose head shrank when trimmed: it was still cut and
    // needs the dots. With a limit of 10, twelve letters come out as seven and the dots.
    if (t.size() <= limit && text.size() <= limit + 64) return t;
    if (t.size() > limit - 3) t.truncate(limit - 3);
    return t + QStringLiteral("...");
}

bool TextReader::open(const QString& path, qint64 maxBytes)
{
    // Everything is reset first, so a failed open leaves the reader closed instead of on the
    // previous file.
    open_ = false;
    data_.clear();
    pos_ = 0;
    line_ = 1;
    error_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("Cannot open file ") + path;
        return false;
    }
    if (f.size() > maxBytes) {
        error_ = QStringLiteral("File too large: ") + path;
        return false;
    }
    // Asking for maxBytes at once would allocate that much for every file, however small: read
    // what the file holds (and one byte more, to see a file that grew), then the rest if it did.
    data_ = f.read(std::min(maxBytes, f.size()) + 1);
    while (data_.size() <= maxBytes && !f.atEnd()) {
        // Reads at most 1 MiB at a time and stops one byte past the limit: with maxBytes 100 the
        // data can reach 101, which is how the check below notices the excess.
        const QByteArray more = f.read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - data_.size()));
        if (more.isEmpty()) break;
        data_ += more;
    }
    if (data_.size() > maxBytes) {
        data_.clear();
        error_ = QStringLiteral("File too large: ") + path;
        return false;
    }
    // Passes the member to itself, which the assignment there tolerates; files thus get the same
    // Ctrl-Z cut and reset as bytes from memory.
    openBytes(data_);
    return true;
}

void TextReader::openBytes(const QByteArray& bytes)
{
    data_ = bytes;
    // A Ctrl-Z marks the end of a text file.
    const qsizetype z = data_.indexOf('\x1A');
    if (z >= 0) data_.truncate(z);
    pos_ = 0;
    line_ = 1;
    error_.clear();
    open_ = true;
}

bool TextReader::atEnd() const { return pos_ >= data_.size(); }

void TextReader::skipLineEnd()
{
    // CR LF, a lone CR and a lone LF each count as one line. At any other byte nothing moves,
    // which the callers rely on when an item ended without a line end.
    if (pos_ < data_.size() && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        ++line_;
    } else if (pos_ < data_.size() && data_[pos_] == '\n') {
        ++pos_;
        ++line_;
    }
}

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
// Between the numbers of a row a vertical tab or a form feed is white space too: taken for a
// field of its own, it would read as a 0 and shift every later number of the row.
bool numberSpace(char c) { return blank(c) || c == '\v' || c == '\f'; }
bool lineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::optional<QString> TextReader::ReadItem()
{
    comma_ = false;
    if (!open_ || atEnd()) {
        error_ = QStringLiteral("Input past end of file");
        return std::nullopt;
    }
    const qsizetype n = data_.size();
    while (pos_ < n && blank(data_[pos_])) ++pos_;
    // "a, " therefore gives "a" and then an empty item, while "a," gives "a" and then the
    // end-of-file error.
    if (pos_ >= n) return QString();  // trailing blanks: an empty last item
    QByteArray item;
    if (data_[pos_] == '"') {
        ++pos_;
        // Commas inside the quotes belong to the item, and a missing closing quote ends it at the
        // line end. A quote cannot be escaped: the next one closes the item.
        const qsizetype start = pos_;
        while (pos_ < n && data_[pos_] != '"' && !lineEnd(data_[pos_])) ++pos_;
        item = data_.mid(start, pos_ - start);
        if (pos_ < n && data_[pos_] == '"') ++pos_;
        // Whatever stands between the closing quote and the delimiter is ignored.
        while (pos_ < n && data_[pos_] != ',' && !lineEnd(data_[pos_])) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && data_[pos_] != ',' && !lineEnd(data_[pos_])) ++pos_;
        item = data_.mid(start, pos_ - start);
        while (!item.isEmpty() && blank(item.back())) item.chop(1);
    }
    // Exactly one delimiter is consumed, so the next read starts on the next field; comma_ records
    // whether it was a comma.
    comma_ = pos_ < n && data_[pos_] == ',';
    if (comma_) ++pos_;
    else skipLineEnd();
    return fromWindows1252(item);
}

std::optional<double> TextReader::ReadNumber()
{
    emptyNumber_ = false;
    comma_ = false;
    if (!open_ || atEnd()) {
        error_ = QStringLiteral("Input past end of file");
        return std::nullopt;
    }
    const qsizetype n = data_.size();
    while (pos_ < n && numberSpace(data_[pos_])) ++pos_;
    // Taken before the delimiter is consumed, since skipping a line end raises line_ and the
    // message would name the following line.
    const int line = line_;
    QByteArray token;
    if (pos_ < n && data_[pos_] == '"') {
        // ReadItem also consumes the delimiter and sets comma_, so the quoted branch must not do
        // so again.
        const auto item = ReadItem();
        if (!item) return std::nullopt;
        token = toWindows1252(*item);
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && data_[pos_] != ',' && !lineEnd(data_[pos_]) && !numberSpace(data_[pos_])) ++pos_;
        // White space separates numbers here, unlike in ReadItem: "1 2,3" reads as 1, 2 and 3,
        // where ReadItem would return "1 2" first.
        token = data_.mid(start, pos_ - start);
        // A blank ends the number; a comma after the blanks belongs to the same delimiter.
        while (pos_ < n && numberSpace(data_[pos_])) ++pos_;
        comma_ = pos_ < n && data_[pos_] == ',';
        if (comma_) ++pos_;
        else skipLineEnd();
    }
    const QByteArray trimmed = token.trimmed();
    if (trimmed.isEmpty()) {  // an empty field reads as zero
        // The flag tells this zero from a written one: "1,,3" gives 1, 0 and 3 with the flag set
        // for the second only. A blank line also reads as one empty field.
        emptyNumber_ = true;
        return 0.0;
    }
    const LeadingNumber num = ParseLeadingNumber(std::string_view(trimmed.constData(), size_t(trimmed.size())));
    // The whole token must be a number, so "12abc" is refused instead of read as 12. The position
    // is already past it, and a further read goes on with the next field.
    if (!num.found || num.length != trimmed.size()) {
        error_ = QStringLiteral("Malformed number \"") + Excerpt(fromWindows1252(trimmed.left(200))) +
                 QStringLiteral("\" in line ") + QString::number(line);
        return std::nullopt;
    }
    return num.value;
}

std::optional<QString> TextReader::ReadLine()
{
    comma_ = false;
    if (!open_ || atEnd()) {
        error_ = QStringLiteral("Input past end of file");
        return std::nullopt;
    }
    // Quotes and commas are plain text here. After a ReadItem that stopped at a comma, this
    // returns the rest of that line.
    const qsizetype start = pos_;
    while (pos_ < data_.size() && !lineEnd(data_[pos_])) ++pos_;
    const QByteArray line = data_.mid(start, pos_ - start);
    skipLineEnd();
    return fromWindows1252(line);
}

// ---------------------------------------------------------------------------------------------
// Writer

TextWriter::TextWriter() = default;

// A constructor cannot return the result of open; isOpen tells whether it succeeded.
TextWriter::TextWriter(const QString& path, Mode mode, bool crlf) { open(path, mode, crlf); }

// Without a commit, Output text is dropped and the old target stays; appended text that was
// already written remains.
TextWriter::~TextWriter() { cancel(); }

bool TextWriter::open(const QString& path, Mode mode, bool crlf)
{
    // Reopening abandons an uncommitted file in the same way as the destructor.
    cancel();
    mode_ = mode;
    crlf_ = crlf;
    failed_ = false;
    column_ = 0;
    error_.clear();
    if (mode == Mode::Output) {
        // QSaveFile writes to a temporary file and puts it in place of the target at commit, so an
        // interrupted write leaves the old content whole.
        save_ = std::make_unique<QSaveFile>(path);
        if (!save_->open(QIODevice::WriteOnly)) {
            error_ = QStringLiteral("Cannot write file ") + path;
            save_.reset();
            failed_ = true;
            return false;
        }
    } else {
        append_ = std::make_unique<QFile>(path);
        if (!append_->open(QIODevice::WriteOnly | QIODevice::Append)) {
            error_ = QStringLiteral("Cannot write file ") + path;
            append_.reset();
            failed_ = true;
            return false;
        }
    }
    return true;
}

bool TextWriter::isOpen() const { return save_ || append_; }

bool TextWriter::commit()
{
    // One failed write anywhere since open spoils the result: in Output mode the target is then
    // left as it was.
    bool ok = !failed_;
    if (save_) {
        if (ok) ok = save_->commit();
        else save_->cancelWriting();
        if (!ok && error_.isEmpty()) error_ = QStringLiteral("Cannot write file ") + save_->fileName();
        save_.reset();
    } else if (append_) {
        ok = ok && append_->flush();
        append_->close();
        append_.reset();
    } else {
        // Nothing is open, either because open failed or because commit or cancel already ran; a
        // second commit thus returns false.
        ok = false;
    }
    return ok;
}

void TextWriter::cancel()
{
    if (save_) {
        save_->cancelWriting();
        save_.reset();  // QSaveFile removes its temporary file
    }
    if (append_) {
        append_->close();
        append_.reset();
    }
}

void TextWriter::raw(const QString& text)
{
    QIODevice* dev = save_ ? static_cast<QIODevice*>(save_.get()) : static_cast<QIODevice*>(append_.get());
    if (!dev) {
        // Stays set until the next open, so printing needs no check after each call: commit gives
        // the verdict.
        failed_ = true;
        return;
    }
    const QByteArray bytes = toWindows1252(text);
    if (dev->write(bytes) != bytes.size()) failed_ = true;
    // Zone computes its padding from this count, which equals the bytes produced, as the
    // conversion is one to one.
    column_ += int(text.size());
}

void TextWriter::PrintText(const QString& text) { raw(text); }
void TextWriter::PrintNumber(double v) { raw(PrintForm(v)); }
void TextWriter::Zone() { raw(QString(PaddingToNextZone(column_), QLatin1Char(' '))); }

void TextWriter::EndLine()
{
    raw(crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    // Must follow raw, which has just counted the line-end characters as columns.
    column_ = 0;
}

void TextWriter::PrintLine(const QString& line)
{
    raw(line);
    EndLine();
}

QString TextWriter::writeNumber(double v) { return PlainNumber(v); }

}  // namespace platform
