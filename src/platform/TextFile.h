#pragma once
// Sequential text files. On disk the text is Windows-1252 (µ is byte 181, ° 176, ² 178); lines end
// in CR LF where the file format has them (a flag of the writer), and the reader accepts CR LF, LF
// and lone CR.
//
// TextReader follows "Input #" and "Line Input #": ReadItem() reads one item ending at a comma or a
// line end (leading blanks skipped; a quoted item is read without its quotes and may hold commas;
// a blank line is one empty item); ReadNumber() reads an item as a number and reports a malformed
// number or a read past the end as nullopt (with error() telling which); ReadLine() reads a whole
// line.
//
// ReadNumber follows "Input #" into a numeric variable: besides commas and line ends, blanks end a
// number, so lines written in print zones ("  1.5           2.25") read back number by number.
//
// TextWriter: output mode writes a temporary file in the same folder and renames it over the
// target on commit() / close(); a writer destroyed without commit() discards its temporary file
// and leaves the target untouched. Append mode writes directly.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>

class QFile;
class QSaveFile;

namespace platform {

QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// A piece of a file's text fit to quote in a message: blanks at its ends dropped, control
// characters shown as blanks, and at most `limit` characters, a cut text ending in "...".
QString Excerpt(const QString& text, qsizetype limit = 80);

class TextReader {
public:
    TextReader() = default;
    explicit TextReader(const QString& path) { open(path); }
    // Reads the whole file (at most maxBytes; a larger file fails to open with an error).
    bool open(const QString& path, qint64 maxBytes = 256LL * 1024 * 1024);
    // Reads from bytes already in memory.
    void openBytes(const QByteArray& bytes);
    bool isOpen() const { return open_; }

    // True at the end of the data (items consume the line end that closes them).
    bool atEnd() const;
    std::optional<QString> ReadItem();
    std::optional<double> ReadNumber();
    std::optional<QString> ReadLine();

    // The last problem: "", or a message such as "Unexpected end of file" or
    // "Malformed number \"abc\"".
    const QString& error() const { return error_; }
    // 1-based line of the read position (for messages).
    int lineNumber() const { return line_; }
    // Whether the last ReadNumber met an empty field (which it reads as zero).
    bool lastNumberEmpty() const { return emptyNumber_; }
    // Whether the last ReadItem or ReadNumber ended at a comma (not at a blank or a line end).
    bool lastEndedAtComma() const { return comma_; }

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    int line_ = 1;
    bool open_ = false;
    bool emptyNumber_ = false;
    bool comma_ = false;
    QString error_;
    void skipLineEnd();
};

class TextWriter {
public:
    enum class Mode { Output, Append };
    TextWriter();
    TextWriter(const QString& path, Mode mode = Mode::Output, bool crlf = true);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool open(const QString& path, Mode mode = Mode::Output, bool crlf = true);
    bool isOpen() const;
    // Output mode: renames the temporary file over the target; append mode: flushes and closes.
    // False when any write failed (then the target is left as it was in output mode).
    bool commit();
    bool close() { return commit(); }
    // Discards the temporary file (output mode).
    void cancel();
    const QString& error() const { return error_; }
    void setCrlf(bool crlf) { crlf_ = crlf; }

    // The "Print #n, a; b" pieces.
    void PrintText(const QString& text);  // text at the current column (";" adjacency)
    void PrintNumber(double v);           // number in print form (" 5 ") at the current column
    void Zone();                          // the "," separator: move to the next print zone
    void EndLine();
    void PrintLine(const QString& line);  // text then line end

    // "Print #n, a, b, c": items in print zones, then a line end. Numbers (arithmetic types) in
    // print form, texts as they stand.
    template <class... A>
    void Print(const A&... items)
    {
        int i = 0;
        ((printAny(items, i++ > 0)), ...);
        EndLine();
    }
    // "Print #n, a; b; c": items adjacent, then a line end.
    template <class... A>
    void PrintSemi(const A&... items)
    {
        (printAny(items, false), ...);
        EndLine();
    }
    // "Write #n, a, b": texts quoted, numbers in trimmed form, comma separated, then a line end.
    template <class... A>
    void Write(const A&... items)
    {
        int i = 0;
        ((writeAny(items, i++ > 0)), ...);
        EndLine();
    }

    int column() const { return column_; }

private:
    std::unique_ptr<QSaveFile> save_;
    std::unique_ptr<QFile> append_;
    Mode mode_ = Mode::Output;
    bool crlf_ = true;
    bool failed_ = false;
    int column_ = 0;
    QString error_;

    void raw(const QString& text);
    template <class T>
    void printAny(const T& item, bool zoneBefore)
    {
        if (zoneBefore) Zone();
        if constexpr (std::is_arithmetic_v<T>) PrintNumber(double(item));
        else PrintText(QString(item));
    }
    template <class T>
    void writeAny(const T& item, bool commaBefore)
    {
        if (commaBefore) raw(QStringLiteral(","));
        if constexpr (std::is_arithmetic_v<T>) raw(writeNumber(double(item)));
        else raw(QLatin1Char('"') + QString(item) + QLatin1Char('"'));
    }
    static QString writeNumber(double v);
};

}  // namespace platform
