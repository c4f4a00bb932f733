/*
 * Builds WAVE images in memory and hands them to readPcmWave, which answers with one of three
 * kinds: Pcm with the samples, Other for what another reader must handle, or Damaged with a
 * reason. The format and fault tests walk tables of cases, and SCOPED_TRACE names the row that
 * failed. Where samples are examined, the kind is asserted first, since the sound has meaning only
 * in a Pcm answer.
 */
#include "common/platform/wave.h"
#include "common/platform/wavereader.h"

#include "tests/support/wave_builder.h"

#include <gtest/gtest.h>

using platform::PcmSound;
using platform::readPcmWave;
using platform::WaveReading;
using namespace wave_builder;

namespace {

// The fields from tag to bits describe the file to build; sample is the type expected back. Tag 1
// means integer samples and 3 floats, which a width of 32 bits cannot tell apart.
struct FormatCase {
    const char *name;
    quint16 tag;
    int channels;
    int rate;
    int bits;
    PcmSound::Sample sample;
};

}  // namespace

// Every layout of plain samples the programs meet is read whole, in the output's sample type.
TEST(WaveReader, PlainSamplesOfEveryLayoutAreReadWhole)
{
    const FormatCase cases[] = {
        {"8-bit mono 11025", 1, 1, 11025, 8, PcmSound::Sample::UInt8},
        {"8-bit stereo 22050", 1, 2, 22050, 8, PcmSound::Sample::UInt8},
        {"16-bit mono 22050", 1, 1, 22050, 16, PcmSound::Sample::Int16},
        {"16-bit stereo 44100", 1, 2, 44100, 16, PcmSound::Sample::Int16},
        {"16-bit mono 48000", 1, 1, 48000, 16, PcmSound::Sample::Int16},
        {"16-bit stereo 11025", 1, 2, 11025, 16, PcmSound::Sample::Int16},
        {"24-bit stereo 48000", 1, 2, 48000, 24, PcmSound::Sample::Int32},
        {"32-bit mono 16000", 1, 1, 16000, 32, PcmSound::Sample::Int32},
        {"float stereo 44100", 3, 2, 44100, 32, PcmSound::Sample::Float},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        const WaveReading r = readPcmWave(toneFile(250, c.channels, c.rate, c.bits, c.tag));
        ASSERT_EQ(r.kind, WaveReading::Kind::Pcm) << r.error.toStdString();
        EXPECT_FALSE(r.truncated);
        EXPECT_EQ(r.sound.sampleRate, c.rate);
        EXPECT_EQ(r.sound.channels, c.channels);
        EXPECT_EQ(r.sound.sample, c.sample);
        // Integer division drops a part frame: 11025 * 250 / 1000 gives 2756, not 2756.25. Such a
        // sound lasts slightly under 250 ms, hence the tolerance on the duration below.
        EXPECT_EQ(r.sound.frames(), c.rate * 250 / 1000);
        // Sizes are counted in the output's type: the 24-bit stereo row has 12000 frames of 8
        // bytes, 96000 in memory against 72000 in the file.
        EXPECT_EQ(r.sound.data.size(), r.sound.frames() * r.sound.bytesPerFrame());
        EXPECT_NEAR(double(r.sound.durationMs()), 250, 1);
    }
}

TEST(WaveReader, SamplesKeepTheirValues)
{
    // 16-bit samples as written; 24-bit ones moved to the top of 32 bits; 8-bit ones unsigned.
    const WaveReading sixteen = readPcmWave(platform::waveFile({0, 1000, -1000, 32767}, 22050));
    ASSERT_EQ(sixteen.kind, WaveReading::Kind::Pcm);
    const auto *s = reinterpret_cast<const qint16 *>(sixteen.sound.data.constData());
    EXPECT_EQ(std::vector<qint16>(s, s + 4), (std::vector<qint16>{0, 1000, -1000, 32767}));

    const QByteArray samples24("\x01\x02\x03\xff\xff\xff", 6);  // 0x030201 and -1
    const WaveReading r24 =
        readPcmWave(riff(chunk("fmt ", format(1, 1, 8000, 24)) + chunk("data", samples24)));
    ASSERT_EQ(r24.kind, WaveReading::Kind::Pcm);
    const auto *t = reinterpret_cast<const qint32 *>(r24.sound.data.constData());
    // The file's bytes run from low to high, and widening multiplies by 256, keeping the sign:
    // 0x030201 becomes 0x03020100 and -1 becomes -256.
    EXPECT_EQ(t[0], 0x03020100);
    EXPECT_EQ(t[1], -256);

    const WaveReading r8 = readPcmWave(
        riff(chunk("fmt ", format(1, 1, 8000, 8)) + chunk("data", QByteArray("\x80\xff\x00", 3))));
    ASSERT_EQ(r8.kind, WaveReading::Kind::Pcm);
    // The explicit length keeps the last sample, a zero byte that would otherwise end the literal.
    EXPECT_EQ(r8.sound.data, QByteArray("\x80\xff\x00", 3));
}

// Chunks the reader does not need (a list of tags, an odd-sized one with its pad byte, one after
// the sound) are stepped over; an extensible format chunk names its sample kind by sub-format.
TEST(WaveReader, OtherChunksAndExtensibleFormatsAreUnderstood)
{
    const QByteArray sound = toneSamples(100, 2, 16);
    // The three-byte chunk takes four bytes with its pad, so a reader stepping by the stated size
    // alone would look for the format chunk one byte early. The filler after the sound is non-zero
    // and would spoil the comparison below if it were read as samples.
    const QByteArray file =
        riff(chunk("LIST", QByteArray("INFOISFT\x03\0\0\0ab\0\0", 16)) + chunk("odd ", "xyz") +
             chunk("fmt ", format(0xfffe, 2, 44100, 16)) + chunk("data", sound) +
             chunk("cue ", QByteArray(12, '\x7f')));
    const WaveReading r = readPcmWave(file);
    ASSERT_EQ(r.kind, WaveReading::Kind::Pcm) << r.error.toStdString();
    EXPECT_EQ(r.sound.frames(), 100);
    EXPECT_EQ(r.sound.data, sound);

    const WaveReading floating = readPcmWave(riff(chunk("fmt ", format(0xfffe, 1, 48000, 32, 3)) +
                                                  chunk("data", toneSamples(48, 1, 32, true))));
    ASSERT_EQ(floating.kind, WaveReading::Kind::Pcm);
    EXPECT_EQ(floating.sound.sample, PcmSound::Sample::Float);
}

// What is not a WAVE file of plain samples goes to the media framework, which may read it.
TEST(WaveReader, OtherFormatsAndEncodingsAreLeftToTheFramework)
{
    // The rows fail at different depths: no RIFF header, a RIFF file of another form type, then
    // WAVE files whose encoding or width is not handled. Floats pass at 32 bits but not at 64.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"an MPEG film", QByteArray("\x00\x00\x01\xba\x44\x00\x04\x00", 8)},
        {"an AVI film", riff(chunk("LIST", "hdrl"), "AVI ")},
        {"IMA ADPCM", riff(chunk("fmt ", format(0x11, 1, 22050, 4)) + chunk("data", "abcd"))},
        {"mu-law", riff(chunk("fmt ", format(7, 1, 8000, 8)) + chunk("data", "abcd"))},
        {"64-bit floats", riff(chunk("fmt ", format(3, 1, 8000, 64)) + chunk("data", "abcdefgh"))},
        {"an extensible chunk of a vendor's sub-format",
         [] {
             // The sub-format identifier ends the chunk. Changing just its last byte leaves the
             // leading format number intact, so a reader must compare the whole identifier to
             // notice.
             QByteArray f = format(0xfffe, 1, 8000, 16);
             f[f.size() - 1] = 'X';
             return riff(chunk("fmt ", f) + chunk("data", "ab"));
         }()},
        {"an empty file", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readPcmWave(c.bytes).kind, WaveReading::Kind::Other);
    }
}

// A WAVE file that cannot be read says why, in words for the learner.
TEST(WaveReader, ADamagedFileSaysWhy)
{
    const QByteArray whole = toneFile(100, 1, 22050, 16);
    QByteArray noFormatAtAll = riff(chunk("data", toneSamples(10, 1, 16)));
    QByteArray shortFormat = riff(chunk("fmt ", format(1, 1, 22050, 16).left(12)) +
                                  chunk("data", toneSamples(10, 1, 16)));
    // The cuts follow the 44-byte header: 12 bytes of RIFF header, 8 + 16 of format chunk, 8 of
    // data chunk header. So 10 bytes end in the first part, 30 leave 10 of the 16 format bytes, 36
    // stop right before the data chunk, and 45 hold one byte of a two-byte sample.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"cut inside the header", whole.left(10), "urywa się w nagłówku"},
        {"cut inside the format chunk", whole.left(30), "opis formatu dźwięku jest niepełny"},
        {"a format chunk too short", shortFormat, "opis formatu dźwięku jest niepełny"},
        {"no format chunk", noFormatAtAll, "nie ma w nim opisu formatu dźwięku"},
        {"cut before the sound", whole.left(36), "nie ma w nim danych dźwięku"},
        {"cut before the first sample", whole.left(45), "urywa się przed pierwszą próbką dźwięku"},
        {"no channels", riff(chunk("fmt ", format(1, 0, 22050, 16)) + chunk("data", "abcd")),
         "liczba kanałów wynosi 0"},
        {"a rate of 0 Hz", riff(chunk("fmt ", format(1, 1, 0, 16)) + chunk("data", "abcd")),
         "częstotliwość próbkowania 0 Hz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WaveReading r = readPcmWave(c.bytes);
        EXPECT_EQ(r.kind, WaveReading::Kind::Damaged);
        EXPECT_EQ(r.error, QStringLiteral("plik WAV jest uszkodzony: ") + QString::fromUtf8(c.why));
    }
}

// A file cut short in its sound (a recording that was not finished) plays the whole frames it has.
TEST(WaveReader, AFileCutInItsSoundKeepsTheFramesItHas)
{
    const QByteArray whole = toneFile(100, 2, 22050, 16);  // 2205 frames of 4 bytes
    // Keeps 1000 frames and three bytes of the next one, which must be dropped: 4000 bytes remain
    // of the 8820 the data chunk announces. One whole frame is what separates this truncated Pcm
    // answer from the Damaged one for a cut before the first sample.
    const WaveReading r = readPcmWave(whole.left(44 + 4 * 1000 + 3));
    ASSERT_EQ(r.kind, WaveReading::Kind::Pcm);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(r.sound.frames(), 1000);
    EXPECT_EQ(r.sound.data, whole.mid(44, 4000));
}
