#include "NumberFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cstdint>
#include <cstring>
#include <new>

#include "Limits.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quorvel::ui {
namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

QString Grouped(std::size_t number) {
    return QLocale(QLocale::German).toString(static_cast<qulonglong>(number));
}

// Makes room for size bytes in text; a long text goes on huge pages, so that filling it costs a
// few hundred page faults instead of one every 4 KiB (where the system has them at all). The
// room reserved behind the text (never touched, so it takes no memory) lets the field's first
// edits go in without copying the text to a larger buffer.
void MakeRoom(std::string& text, std::size_t size) {
    text.reserve(size + size / 16 + (64 << 10));
#ifdef __linux__
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(kHugePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
    text.resize(size);
}

LoadedNumber Failed(const QString& sentence) {
    return {{}, sentence};
}

// Bytes a UTF-8 sequence takes after its lead byte, and the range its second byte must lie
// in so that the sequence is neither overlong, a surrogate nor past U+10FFFF; 0 continuation
// bytes for a byte that cannot lead.
struct Lead {
    int continuation;
    unsigned char secondMin;
    unsigned char secondMax;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF};
    if (byte == 0xE0) return {2, 0xA0, 0xBF};
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2, 0x80, 0xBF};
    if (byte == 0xF0) return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {3, 0x80, 0xBF};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Digits are ASCII: eight of them are checked at once.
        if (i + 8 <= size) {
            std::uint64_t eight;
            std::memcpy(&eight, bytes + i, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = LeadOf(bytes[i]);
        const auto continuation = static_cast<std::size_t>(lead.continuation);
        if (continuation == 0 || size - i <= continuation) return false;
        if (bytes[i + 1] < lead.secondMin || bytes[i + 1] > lead.secondMax) return false;
        for (std::size_t k = 2; k <= continuation; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        }
        i += 1 + continuation;
    }
    return true;
}

LoadedNumber LoadNumber(const QString& path, std::size_t maxCharacters) {
    const QFileInfo info(path);
    if (info.isDir())
        return Failed(QStringLiteral("%1 ist ein Ordner, keine Textdatei.").arg(Quoted(path)));
    if (!info.exists())
        return Failed(QStringLiteral("Die Datei %1 gibt es nicht.").arg(Quoted(path)));
    // A device or a pipe could give endless bytes or wait for them.
    if (!info.isFile())
        return Failed(QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(Quoted(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(Quoted(path)));
    const QString tooLong =
        QStringLiteral("Die Datei %1 ist zu lang: Das Feld nimmt höchstens %2 Zeichen auf.")
            .arg(Quoted(path), Grouped(maxCharacters));
    // A character takes at most four bytes, and a final line end two: a larger file is too
    // long before a byte of it is read.
    const qint64 size = file.size();
    if (static_cast<std::uint64_t>(size) / 4 > maxCharacters + 1) return Failed(tooLong);

    LoadedNumber loaded;
    try {
        MakeRoom(loaded.text, static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return Failed(
            QStringLiteral("Für die Datei %1 reicht der Speicher nicht.").arg(Quoted(path)));
    }
    // A file that is still growing, or a device, gives what it has.
    qint64 read = 0;
    while (read < size) {
        const qint64 got = file.read(loaded.text.data() + read, size - read);
        if (got < 0)
            return Failed(QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(Quoted(path)));
        if (got == 0) break;
        read += got;
    }
    loaded.text.resize(static_cast<std::size_t>(read));

    std::string& text = loaded.text;
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
    if (std::memchr(text.data(), '\0', text.size()) != nullptr)
        return Failed(QStringLiteral("Die Datei %1 enthält keinen Text, sondern Binärdaten.")
                          .arg(Quoted(path)));
    if (!IsUtf8(text))
        return Failed(QStringLiteral("Die Datei %1 ist kein Text in UTF-8.").arg(Quoted(path)));
    if (text.size() > maxCharacters && CharacterCount(text) > maxCharacters) return Failed(tooLong);
    return loaded;
}

// Writes all of text to device; says whether every byte went out.
static bool WriteAll(QFileDevice& device, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const qint64 wrote =
            device.write(text.data() + written, static_cast<qint64>(text.size() - written));
        if (wrote <= 0) return false;
        written += static_cast<std::size_t>(wrote);
    }
    return true;
}

QString SaveText(const QString& path, std::string_view text) {
    const QString failed =
        QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(Quoted(path));
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("%1 ist ein Ordner.").arg(Quoted(path));
    if (info.exists() && !info.isFile()) {
        // A device or a pipe cannot be replaced by a new file: it is written in place.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed;
        const bool whole = WriteAll(device, text) && device.flush();
        device.close();
        return whole && device.error() == QFileDevice::NoError ? QString() : failed;
    }
    QSaveFile file(path);
    // Where the folder takes no new file, the file is written in place, as editors do.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return failed;
    if (!WriteAll(file, text)) {
        file.cancelWriting();
        return failed;
    }
    return file.commit() ? QString() : failed;
}

}  // namespace quorvel::ui
