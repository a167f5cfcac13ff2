// The Sellmeier material list: what is read is written back and reads again to the same records.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "Check.h"
#include "materials/sellmeier_list.h"

namespace {
QTemporaryDir& folder()
{
    // Created on the first call and kept for the whole process, so every input reuses the same two
    // paths.
    static QTemporaryDir d(fuzzFolderTemplate());
    return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder().filePath("in.txt"), again = folder().filePath("again.txt");
    {
        // The inner block ends before the read below: the destructor of f closes the file and
        // flushes what is still buffered, without which the reader could see a short file.
        QFile f(path);
        FUZZ_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto read = materials::ReadSellmeierList(path);
    if (!read.records) {
        FUZZ_REQUIRE(read.message.startsWith("Error in data file: "));
        return 0;
    }
    FUZZ_REQUIRE(!materials::WriteSellmeierList(again, *read.records).has_value());
    const auto back = materials::ReadSellmeierList(again);
    FUZZ_REQUIRE(back.records.has_value());
    // Equal counts come first, because the loop indexes both lists with one i.
    FUZZ_REQUIRE(back.records->size() == read.records->size());
    for (size_t i = 0; i < back.records->size(); ++i) {
        FUZZ_REQUIRE((*back.records)[i].name == (*read.records)[i].name);
        // Exact comparison, with no tolerance: a number changed by the writer's rounding would
        // abort here.
        FUZZ_REQUIRE((*back.records)[i].numbers == (*read.records)[i].numbers);
    }
    return 0;
}
