/*
 * Decodes an MP3 in memory with mpg123, which pulls the bytes through two callbacks over a view
 * and an offset kept in `Decoder`. The constructor fixes the output format, opens the handle and
 * learns the rate and channels; `read` then carries on from where the last call stopped, until
 * `rewind`. `lengthOf` opens a stream of its own, so measuring a file moves no stream that is
 * playing.
 */
#include "platform/sound/Mp3Stream.hpp"

#include <mpg123.h>

#include <cstdio>
#include <cstring>

#include "platform/Owned.hpp"
#include "runtime/Errors.hpp"

namespace vombu::platform {

constexpr auto maxLength = 20min;

struct Mp3Stream::Decoder {
    explicit Decoder(std::string_view mp3) : mp3(mp3) {}

    static ssize_t read(void* self, void* to, std::size_t wanted) {
        Decoder& from = *static_cast<Decoder*>(self);
        // At the end `copy` gives 0, which tells mpg123 that the file is over. It would throw for
        // an offset past the end, which is why `seek` refuses such a target with -1.
        const std::size_t count = from.mp3.copy(static_cast<char*>(to), wanted, from.offset);
        from.offset += count;
        return count;
    }

    static off_t seek(void* self, off_t by, int whence) {
        Decoder& in = *static_cast<Decoder*>(self);
        const off_t end = std::ssize(in.mp3);
        const off_t target = by + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? in.offset : end);
        return target < 0 || target > end ? -1 : in.offset = target;
    }

    std::string_view mp3;
    off_t offset = 0;
    long rate = 0;
    int channels = 0;
    Owned<mpg123_handle, mpg123_delete> handle{mpg123_new(nullptr, nullptr)};
};

Mp3Stream::Mp3Stream(std::string_view mp3) : decoder(std::make_unique<Decoder>(mp3)) {
    mpg123_handle* handle = decoder->handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    // Clearing the formats first leaves 16-bit samples as the sole choice; the 0 admits whatever
    // rate the file has. `read` counts on this when it turns bytes into samples.
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, Decoder::read, Decoder::seek, nullptr);
    if (mpg123_open_handle(handle, decoder.get()) != MPG123_OK ||
        mpg123_getformat(handle, &decoder->rate, &decoder->channels, nullptr) != MPG123_OK) {
        throw LoadError("it is not an MP3 file");
    }
}

Mp3Stream::~Mp3Stream() = default;

Millis Mp3Stream::lengthOf(std::string_view mp3) {
    const Mp3Stream stream(mp3);
    mpg123_handle* handle = stream.decoder->handle.get();
    // An encoder's header says how long the file should be, and only a scan how long it is.
    long delay = -1;
    mpg123_getstate(handle, MPG123_ENC_DELAY, &delay, nullptr);
    // Without the header's delay nothing is promised. With it, a promise of 1000 frames of which
    // the scan finds 900 means a file cut short.
    const off_t promised = delay >= 0 ? mpg123_framelength(handle) : 0;
    if (mpg123_scan(handle) != MPG123_OK || mpg123_framelength(handle) < promised) {
        throw LoadError("it is damaged or cut short");
    }
    const Millis length = 1s * (static_cast<double>(mpg123_length(handle)) / stream.sampleRate());
    if (length <= 0ms || length > maxLength) throw LoadError("its length is absurd");
    return length;
}

int Mp3Stream::sampleRate() const {
    return decoder->rate;
}

int Mp3Stream::channels() const {
    return decoder->channels;
}

std::size_t Mp3Stream::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    mpg123_read(decoder->handle.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

void Mp3Stream::rewind() {
    mpg123_seek(decoder->handle.get(), 0, SEEK_SET);
}

}  // namespace vombu::platform
