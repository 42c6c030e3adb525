/*
 * Judges a picture or recording from its raw bytes alone, without decoding pixels or samples. The
 * leading bytes are matched against a table of signatures, and a file of the wrong role or of a
 * format the app does not decode is turned away there. For the rest, one reader per format walks
 * the header to the size, or to the rate, channels and length, and checkPicture and checkSound
 * hold those against the limits. Readers give null for success and a reason otherwise; the public
 * checks give an empty string, or a phrase beginning with "is" for a problem line. Nothing is kept
 * between calls.
 */
#include "platform/content/media_check.hpp"

#include <cmath>

namespace fg {

namespace {

enum class Role { Picture, Sound, Other };

// What a file's first bytes say it is. The formats the app decodes come first, so that a looser signature further
// down never takes one of them.
struct Signature {
    // Formats inside a RIFF or similar container carry their own name at 8, after the container's
    // four-byte name and four-byte size.
    std::size_t at; // where the magic bytes stand
    std::string_view magic;
    const char* name; // with its article, as a problem line says it
    Role role;
    bool decoded; // one the app reads, with the format below
    // Means something only where decoded is true. The other rows hold a filler, which is not read
    // because ofRole gives null for them.
    MediaFormat format;
};

using namespace std::string_view_literals;

// The first row that matches wins. The sv suffix matters for the TIFF rows: it keeps the zero byte
// in the magic, where a plain C string would end at it.
constexpr Signature kSignatures[] = {
    {0, "\x89PNG\r\n\x1a\n"sv, "a PNG picture", Role::Picture, true, MediaFormat::Png},
    {0, "\xff\xd8\xff"sv, "a JPEG picture", Role::Picture, true, MediaFormat::Jpeg},
    {8, "WAVE"sv, "a WAV recording", Role::Sound, true, MediaFormat::Wav},
    {0, "OggS"sv, "an Ogg recording", Role::Sound, true, MediaFormat::OggVorbis},
    {0, "fLaC"sv, "a FLAC recording", Role::Sound, true, MediaFormat::Flac},
    {0, "GIF8"sv, "a GIF picture", Role::Picture, false, MediaFormat::Png},
    {8, "WEBP"sv, "a WebP picture", Role::Picture, false, MediaFormat::Png},
    {0, "II*\0"sv, "a TIFF picture", Role::Picture, false, MediaFormat::Png},
    {0, "MM\0*"sv, "a TIFF picture", Role::Picture, false, MediaFormat::Png},
    {0, "qoif"sv, "a QOI picture", Role::Picture, false, MediaFormat::Png},
    {0, "BM"sv, "a BMP picture", Role::Picture, false, MediaFormat::Png},
    {0, "<svg"sv, "an SVG picture", Role::Picture, false, MediaFormat::Png},
    {0, "ID3"sv, "an MP3 recording", Role::Sound, false, MediaFormat::Wav},
    {8, "AIFF"sv, "an AIFF recording", Role::Sound, false, MediaFormat::Wav},
    {8, "AIFC"sv, "an AIFF recording", Role::Sound, false, MediaFormat::Wav},
    {0, "MThd"sv, "a MIDI file", Role::Sound, false, MediaFormat::Wav},
};

const Signature* identify(std::string_view bytes)
{
    for (const Signature& s : kSignatures) {
        // The length is tested first because substr throws when its start lies past the end.
        if (bytes.size() >= s.at + s.magic.size() && bytes.substr(s.at, s.magic.size()) == s.magic) {
            return &s;
        }
    }
    // An MP3 without a tag starts with a frame's sync bits.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xff &&
        (static_cast<unsigned char>(bytes[1]) & 0xe0) == 0xe0) {
        // Kept out of the table because its empty magic would match every file. Static, so that
        // the pointer outlives the call.
        static constexpr Signature kMp3{0, ""sv, "an MP3 recording", Role::Sound, false, MediaFormat::Wav};
        return &kMp3;
    }
    return nullptr;
}

// Bytes read at an offset, each read checked against the end.
class Bytes {
public:
    explicit Bytes(std::string_view bytes)
        : b_(bytes)
    {
    }
    [[nodiscard]] std::size_t size() const { return b_.size(); }
    // Subtracts rather than adding at and n, so that a huge value cannot wrap round and pass. With
    // 10 bytes, has(8, 2) and has(10, 0) hold, while has(9, 2) does not.
    [[nodiscard]] bool has(std::size_t at, std::size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
    // Does no bounds test of its own: the caller asks has() first, here and for le and be. The
    // cast keeps bytes from 0x80 up from turning negative where char is signed.
    [[nodiscard]] unsigned u8(std::size_t at) const { return static_cast<unsigned char>(b_[at]); }
    // Least significant byte first, so the loop runs from the last byte down: 10 27 gives 0x2710,
    // which is 10000. At most 8 bytes fit.
    [[nodiscard]] std::uint64_t le(std::size_t at, int n) const
    {
        std::uint64_t v = 0;
        for (int i = n; i-- > 0;) {
            v = v << 8 | u8(at + static_cast<std::size_t>(i));
        }
        return v;
    }
    // Most significant byte first: 01 F4 gives 500.
    [[nodiscard]] std::uint64_t be(std::size_t at, int n) const
    {
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) {
            v = v << 8 | u8(at + static_cast<std::size_t>(i));
        }
        return v;
    }
    [[nodiscard]] std::string_view text(std::size_t at, std::size_t n) const { return b_.substr(at, n); }

private:
    std::string_view b_;
};

const char* readPng(const Bytes& b, PictureHeader& h)
{
    // IHDR must be the first chunk: its length at 8, always 13, its name at 12, then width and
    // height. The 16 bytes asked for from 8 reach just to the end of the height.
    if (!b.has(8, 16) || b.be(8, 4) != 13 || b.text(12, 4) != "IHDR") {
        return "it does not start with its size";
    }
    h.width = static_cast<std::uint32_t>(b.be(16, 4));
    h.height = static_cast<std::uint32_t>(b.be(20, 4));
    // PNG itself limits a side to 2^31 - 1; the app's own, separate limits are applied in
    // checkPicture.
    if (h.width == 0 || h.height == 0 || h.width > 0x7fffffffU || h.height > 0x7fffffffU) {
        return "its size is out of range";
    }
    return nullptr;
}

// A JPEG's size stands in its frame header, after any number of other segments.
const char* readJpeg(const Bytes& b, PictureHeader& h)
{
    // Past the two bytes of the start marker.
    std::size_t at = 2;
    while (true) {
        if (!b.has(at, 1) || b.u8(at) != 0xff) {
            return "no frame header before its end";
        }
        while (b.has(at, 1) && b.u8(at) == 0xff) {
            ++at; // fill bytes
        }
        if (!b.has(at, 1)) {
            return "no frame header before its end";
        }
        // Leaves at on the segment's length field, from which all offsets below are counted.
        const unsigned marker = b.u8(at++);
        if (marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7)) {
            continue; // markers without a segment
        }
        if (marker == 0xd9 || marker == 0xda) {
            return "no frame header before its image data";
        }
        // The length counts its own two bytes, so less than 2 cannot be right.
        if (!b.has(at, 2) || b.be(at, 2) < 2) {
            return "a segment is cut short";
        }
        const std::size_t length = b.be(at, 2);
        // The frame headers of all JPEG kinds lie in 0xc0 to 0xcf, but three codes in that range
        // are other things: 0xc4 Huffman tables, 0xc8 reserved, 0xcc arithmetic coding conditions.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // Length 2, precision 1, height 2, width 2 and component count 1 make the 8. Only the
            // first 7 are read here.
            if (length < 8 || !b.has(at, 7)) {
                return "its frame header is cut short";
            }
            // Height comes before width: 00 11 08 01 E0 02 80 is a segment of 17 bytes for a
            // picture 640 wide and 480 high.
            h.height = static_cast<std::uint32_t>(b.be(at + 3, 2));
            h.width = static_cast<std::uint32_t>(b.be(at + 5, 2));
            // A height of zero, which JPEG lets a later segment fill in, is refused too.
            if (h.width == 0 || h.height == 0) {
                return "its frame header gives no size";
            }
            return nullptr;
        }
        // A length that runs past the end is caught by the test at the top of the loop.
        at += length;
    }
}

// Walks the chunks after the 12-byte RIFF header, skipping those it does not know, until the data
// chunk gives the length.
const char* readWav(const Bytes& b, SoundHeader& h)
{
    bool format = false;
    std::uint64_t blockAlign = 0;
    for (std::size_t at = 12; b.has(at, 8);) {
        const std::string_view id = b.text(at, 4);
        const std::uint64_t size = b.le(at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || !b.has(body, 16)) {
                return "its format chunk is cut short";
            }
            std::uint64_t tag = b.le(body, 2);
            h.channels = static_cast<std::uint32_t>(b.le(body + 2, 2));
            h.rate = static_cast<std::uint32_t>(b.le(body + 4, 4));
            blockAlign = b.le(body + 12, 2);
            const std::uint64_t bits = b.le(body + 14, 2);
            if (tag == 0xfffe) {
                // An extensible format names the real one in the first bytes of its sub-format.
                if (size < 40 || !b.has(body, 40)) {
                    return "its format chunk is cut short";
                }
                tag = b.le(body + 24, 2);
            }
            // The encodings the mixer decodes, with the sample sizes it takes for each.
            const bool known = (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                (tag == 3 && bits == 32) || ((tag == 6 || tag == 7) && bits == 8);
            if (!known) {
                return "its encoding is not one the app plays (PCM, float, A-law or mu-law)";
            }
            if (h.channels == 0 || h.channels > 8 || h.rate == 0 || blockAlign == 0) {
                return "its channels, rate or frame size are out of range";
            }
            format = true;
        } else if (id == "data") {
            // Without a format chunk blockAlign is still zero, and the division below needs it.
            if (!format) {
                return "its data comes before its format";
            }
            // The mixer reads what is there, however long the chunk says it is.
            const std::uint64_t there = std::min<std::uint64_t>(size, b.size() - body);
            // A last, incomplete frame is dropped: a chunk that claims 1000 bytes with 402 left in
            // the file, at 4 bytes a frame, gives 100 frames.
            h.frames = there / blockAlign;
            return nullptr;
        }
        // Chunks are padded to an even length that the size does not count: a chunk of size 5
        // takes 6 bytes.
        at = body + size + (size & 1);
    }
    return format ? "it has no data chunk" : "it has no format chunk";
}

// An Ogg page's granule position at a page start, and the stream it belongs to.
struct Page {
    std::uint64_t granule;
    std::uint64_t serial;
};

// Needs the 18 bytes from at to be there; readOgg makes sure of 27, a whole fixed page header.
Page page(const Bytes& b, std::size_t at)
{
    return {b.le(at + 6, 8), b.le(at + 14, 4)};
}

const char* readOgg(const Bytes& b, SoundHeader& h)
{
    if (!b.has(0, 27) || b.u8(4) != 0) {
        return "its first page is cut short";
    }
    const std::size_t segments = b.u8(26);
    // The packet follows the fixed header and a table of one byte per segment. With one segment it
    // starts at 28, so channels stand at 39 and the rate at 40.
    const std::size_t packet = 27 + segments;
    if (!b.has(packet, 8)) {
        return "its first page is cut short";
    }
    // Opus shares the Ogg signature, so it is told apart here and gets its own reason.
    if (b.text(packet, 8) == "OpusHead") {
        return "it holds Opus, not Vorbis";
    }
    if (b.text(packet, 7) != "\x01vorbis" || !b.has(packet, 16)) {
        return "it does not hold Vorbis";
    }
    h.channels = b.u8(packet + 11);
    h.rate = static_cast<std::uint32_t>(b.le(packet + 12, 4));
    if (h.channels == 0 || h.rate == 0) {
        return "its channels or rate are out of range";
    }
    // The last page of the stream that ends a packet gives the count of frames before its end.
    const std::uint64_t serial = page(b, 0).serial;
    // Searches backwards from the last place a page header fits. The subtraction cannot wrap,
    // since 27 bytes were asked for at the start.
    for (std::size_t at = b.size() - 27 + 1; at-- > 0;) {
        if (b.text(at, 4) == "OggS" && b.u8(at + 4) == 0) {
            const Page p = page(b, at);
            // Skips pages of other streams in the same file, and pages whose granule is all ones,
            // which marks a page where no packet ends.
            if (p.serial == serial && p.granule != ~std::uint64_t{0}) {
                h.frames = p.granule;
                return nullptr;
            }
        }
    }
    return "no page gives its length";
}

const char* readFlac(const Bytes& b, SoundHeader& h)
{
    // The first metadata block must be stream information, kind 0: a 4-byte block header and at
    // least 34 bytes. The top bit of the kind byte is the last-block flag, so it is masked off.
    if (!b.has(4, 4 + 34) || (b.u8(4) & 0x7f) != 0 || b.be(5, 3) < 34) {
        return "it does not start with its stream information";
    }
    const std::size_t at = 8 + 10; // past the block and frame sizes
    // Rate, channels less one, sample size less one and frame count are packed in 20, 3, 5 and 36
    // bits. For 0A C4 42 the rate is 0x0AC442 >> 4, or 44100, and the channels are (0x42 >> 1 & 7)
    // + 1, or 2.
    h.rate = static_cast<std::uint32_t>(b.be(at, 3) >> 4);
    h.channels = ((b.u8(at + 2) >> 1) & 7) + 1;
    h.frames = b.be(at + 3, 5) & 0xfffffffffULL;
    if (h.rate == 0) {
        return "its rate is out of range";
    }
    if (h.frames == 0) {
        return "it does not give its length";
    }
    // Every block up to the one marked last is there whole, and only the first is stream information: the
    // mixer's decoder leaks what it made of a stream whose metadata stops short, starts over or is not metadata.
    for (std::size_t block = 4;;) {
        const bool last = (b.u8(block) & 0x80) != 0;
        block += 4 + b.be(block + 1, 3);
        // The last block need only end within the file; any other must be followed by the next
        // block's 4-byte header, which the next turn reads.
        if (!b.has(block, last ? 0 : 4)) {
            return "its metadata is cut short";
        }
        if (last) {
            break;
        }
        if ((b.u8(block) & 0x7f) == 0) {
            return "it gives its stream information twice";
        }
        if ((b.u8(block) & 0x7f) == 0x7f) {
            return "a block of its metadata is of no known kind";
        }
    }
    return nullptr;
}

// Gives, for example, "is a PNG picture whose header cannot be read: its size is out of range".
std::string whyNot(const char* name, const char* reason)
{
    return std::string("is ") + name + " whose header cannot be read: " + reason;
}

std::string number(std::uint64_t v)
{
    return std::to_string(v);
}

// The signature of a file of one role and a format the app decodes, or null with why it is none.
const Signature* ofRole(std::string_view bytes, Role role, std::string& why)
{
    const char* kind = role == Role::Picture ? "picture" : "recording";
    const char* formats = role == Role::Picture ? "PNG or JPEG" : "WAV, Ogg Vorbis or FLAC";
    const Signature* s = identify(bytes);
    if (s == nullptr) {
        why = std::string("is not a ") + formats + " " + kind;
    } else if (s->role != role) {
        why = std::string("is ") + s->name + ", not a " + kind;
    } else if (!s->decoded) {
        why = std::string("is ") + s->name + "; " + kind + "s must be " + formats;
    }
    // An empty why stands for success, so the caller must pass it in empty.
    return why.empty() ? s : nullptr;
}

} // namespace

// On a problem the header is not to be used: it is untouched if the signature was refused, and may
// be half filled if the reader failed.
std::string readPictureHeader(std::string_view bytes, PictureHeader& header)
{
    std::string problem;
    const Signature* s = ofRole(bytes, Role::Picture, problem);
    if (s == nullptr) {
        return problem;
    }
    header = {};
    header.format = s->format;
    const Bytes b(bytes);
    // Only PNG and JPEG pictures get past ofRole. Another decoded picture format would land in
    // readJpeg unless it is given a branch here.
    const char* why = s->format == MediaFormat::Png ? readPng(b, header) : readJpeg(b, header);
    return why == nullptr ? "" : whyNot(s->name, why);
}

std::string readSoundHeader(std::string_view bytes, SoundHeader& header)
{
    std::string problem;
    const Signature* s = ofRole(bytes, Role::Sound, problem);
    if (s == nullptr) {
        return problem;
    }
    header = {};
    header.format = s->format;
    const Bytes b(bytes);
    const char* why = nullptr;
    switch (s->format) {
    case MediaFormat::Wav:
        // The table matches WAVE at 8 whatever the first four bytes are, so the container is
        // checked here.
        why = bytes.substr(0, 4) == "RIFF" ? readWav(b, header) : "it does not start with RIFF";
        break;
    case MediaFormat::OggVorbis: why = readOgg(b, header); break;
    case MediaFormat::Flac: why = readFlac(b, header); break;
    // Not reached, as ofRole lets only sound formats through.
    case MediaFormat::Png:
    case MediaFormat::Jpeg: break;
    }
    return why == nullptr ? "" : whyNot(s->name, why);
}

// The size once converted to the mixer's rate, channels and sample size; the file's own channels
// and sample size play no part.
std::uint64_t decodedSoundBytes(const SoundHeader& header)
{
    if (header.rate == 0) {
        return 0;
    }
    // Worked in floating point because an Ogg granule can be near 2^64, and multiplying it as an
    // integer would overflow.
    const double frames = std::ceil(static_cast<double>(header.frames) * kMixerRate / header.rate);
    const double bytes = frames * kMixerChannels * kMixerSampleBytes;
    // Capped at 2^63, since converting a double too large for the integer type is undefined.
    return bytes >= 0x1p63 ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(bytes);
}

std::string checkPicture(std::string_view bytes)
{
    PictureHeader h;
    if (std::string why = readPictureHeader(bytes, h); !why.empty()) {
        return why;
    }
    const std::string size = "is a picture of " + number(h.width) + " x " + number(h.height) + " pixels, ";
    if (h.width > kMaxPictureSide || h.height > kMaxPictureSide) {
        return size + "more than the " + number(kMaxPictureSide) + " on a side a picture may have";
    }
    // Two sides within their limit can still make too large an area. One side is widened first, so
    // that the product is not cut to 32 bits.
    if (std::uint64_t{h.width} * h.height > kMaxPicturePixels) {
        return size + "more than the " + number(kMaxPicturePixels) + " a picture may have";
    }
    return {};
}

std::string checkSound(std::string_view bytes)
{
    SoundHeader h;
    if (std::string why = readSoundHeader(bytes, h); !why.empty()) {
        return why;
    }
    // The rate is not zero here: each sound reader refuses that.
    const double seconds = static_cast<double>(h.frames) / h.rate;
    if (seconds > kMaxSoundSeconds) {
        // Rounded up, so that a recording just over the limit is not reported as lasting exactly
        // the limit.
        return "is a recording of " + number(static_cast<std::uint64_t>(std::ceil(seconds))) +
            " seconds, longer than the " + number(static_cast<std::uint64_t>(kMaxSoundSeconds)) +
            " a recording may last";
    }
    if (const std::uint64_t decoded = decodedSoundBytes(h); decoded > kMaxSoundBytes) {
        return "is a recording that decodes to " + number(decoded) + " bytes, more than the " + number(kMaxSoundBytes) +
            " a recording may take";
    }
    return {};
}

} // namespace fg
