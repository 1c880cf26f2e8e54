/*
 * Converts images to and from the packed pixel form. pack writes a 12-byte header, then a deflated
 * body of the raw pixel rows, each byte stored as its difference from the same channel of the
 * pixel to its left. unpack checks the header and reverses both steps straight into a new image's
 * rows.
 */
#include "skins/SkinPixels.h"

namespace
{
constexpr char skinPixelsMagic[4] = {'V', 'X', '7', 'P'};
constexpr size_t skinPixelsHeaderSize = 12;

// A stride of 0 marks a format the packed form cannot hold, and both pack and unpack reject it.
int skinPixelsStride (juce::Image::PixelFormat format)
{
    return format == juce::Image::RGB ? 3 : format == juce::Image::ARGB ? 4 : 0;
}
} // namespace

namespace SkinPixels
{
juce::MemoryBlock pack (const juce::Image& image)
{
    const int stride = skinPixelsStride (image.getFormat());
    if (! image.isValid() || stride == 0 || image.getWidth() > 0xffff || image.getHeight() > 0xffff)
        return {};

    juce::MemoryOutputStream out;
    out.write (skinPixelsMagic, sizeof (skinPixelsMagic));
    out.writeShort ((short)image.getWidth());
    out.writeShort ((short)image.getHeight());
    out.writeByte ((char)(stride == 3 ? 1 : 2));
    for (int i = 0; i < 3; ++i)
        out.writeByte (0);
    {
        // The compressor sits in its own block so that its destructor finishes the zlib stream
        // into out before the block is taken below.
        juce::GZIPCompressorOutputStream zip (out, 9);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        const size_t rowBytes = (size_t)(image.getWidth() * stride);
        juce::HeapBlock<juce::uint8> row (rowBytes);
        for (int y = 0; y < image.getHeight(); ++y)
        {
            const auto* line = pixels.getLinePointer (y);
            for (size_t i = 0; i < rowBytes; ++i)
                row[i] = (juce::uint8) (line[i] - (i >= (size_t)stride ? line[i - (size_t)stride] : 0));
            zip.write (row, rowBytes);
        }
    }
    return out.getMemoryBlock();
}

juce::Image unpack (const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    // A blob no longer than the header is rejected, so at least one stream byte follows it.
    if (bytes == nullptr || size <= skinPixelsHeaderSize || std::memcmp (bytes, skinPixelsMagic, 4) != 0)
        return {};
    const int width = bytes[4] | (bytes[5] << 8);
    const int height = bytes[6] | (bytes[7] << 8);
    const auto format = bytes[8] == 1   ? juce::Image::RGB
                        : bytes[8] == 2 ? juce::Image::ARGB
                                        : juce::Image::UnknownFormat;
    const int stride = skinPixelsStride (format);
    if (width == 0 || height == 0 || stride == 0)
        return {};
    // deflate expands at most about 1032 times: a header asking for more pixels is damaged
    if ((juce::uint64)width * (juce::uint64)height * (juce::uint64)stride > (juce::uint64)size * 1032u)
        return {};

    // The image is left uncleared because every row is filled by the reads below, or else the
    // image is dropped.
    juce::Image image (format, width, height, false, juce::SoftwareImageType());
    juce::GZIPDecompressorInputStream zip (
        new juce::MemoryInputStream (bytes + skinPixelsHeaderSize, size - skinPixelsHeaderSize, false), true,
        juce::GZIPDecompressorInputStream::zlibFormat);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const int rowBytes = width * stride;
    for (int y = 0; y < height; ++y)
    {
        auto* line = pixels.getLinePointer (y);
        // A short read means the stream is truncated or damaged, and the partly filled image is
        // discarded.
        if (zip.read (line, rowBytes) != rowBytes)
            return {};
        // Restoring goes left to right in place, so line[i - stride] is already restored:
        // 10,20,30,2,5,0 becomes 10,20,30,12,25,30.
        for (int i = stride; i < rowBytes; ++i)
            line[i] = (juce::uint8) (line[i] + line[i - stride]);
    }
    return image;
}
} // namespace SkinPixels
