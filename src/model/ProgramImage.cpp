/*
 * Reads a program byte image by finding its virtual-parameter block from the layer count at byte
 * 60, then walking the variable-length records there to reach the info record, the assignment list
 * and their counts. Each locator builds on the one before: layerCount feeds blockStartFor, which
 * gives virtualBlockStart; recordCount and recordStart walk from there, and recordsEnd feeds
 * rawAssignmentCount. A block start of -1 means no readable block, and each later reader then
 * returns 0 or its empty answer.
 */
#include "model/ProgramImage.h"

int ProgramImage::layerCount() const
{
    // The read is signed, so a byte of 128 or more gives a negative count, which blockStartFor
    // rejects.
    return bytes.size() > layerCountByte ? bytes.s8 (layerCountByte) : 0;
}

juce::int64 ProgramImage::blockStartFor (int layers)
{
    if (layers < 0 || layers > maxLayers)
        return -1;
    if (layers == maxLayers)
        return fullBlockStart;
    // Example: 3 layers give 250 + 318 × 3 = 1204.
    return blockStartBase + (juce::int64)layerSize * layers;
}

juce::int64 ProgramImage::virtualBlockStart() const
{
    return blockStartFor (layerCount());
}

int ProgramImage::recordCount() const
{
    const auto b = virtualBlockStart();
    return b < 0 ? 0 : bytes.u16 (b + 2);
}

juce::int64 ProgramImage::recordStart (int index) const
{
    const auto b = virtualBlockStart();
    if (b < 0)
        return -1;

    auto position = b + 4;
    // Each step skips the 8-byte header plus its text length, so a record with text length 12
    // advances 20 bytes. The loop stops once past the image end, so a huge index costs no extra
    // steps.
    for (int j = 0; j < index && position < bytes.size(); ++j)
        position += recordHeaderSize + recordTextLength (position);
    // The result is clipped to the image end but never below B + 4. An image that ends inside the
    // block header therefore still gives B + 4.
    return juce::jmin (position, juce::jmax (bytes.size(), b + 4));
}

juce::int64 ProgramImage::recordsEnd() const
{
    return recordStart (recordCount());
}

int ProgramImage::rawAssignmentCount() const
{
    const auto r = recordsEnd();
    // Both count bytes, at R + 2 and R + 3, must lie inside the image.
    if (r < 0 || ! bytes.contains (r + 2, 2))
        return 0;
    return bytes.s16 (r + 2);
}

juce::String ProgramImage::getName() const
{
    juce::String name;
    for (int i = 0; i < nameLength && i < bytes.size(); ++i)
    {
        const int c = bytes.u8 (i);
        if (c >= 1 && c <= 127)
            name << juce::String::charToString ((juce::juce_wchar)c);
    }
    return name;
}

juce::String ProgramImage::infoText() const
{
    const int k = recordCount();
    // A list this long is reported rather than walked.
    if (k > maxListedRecords)
        return "***";

    auto position = recordStart (0);
    for (int j = 0; j < k && position >= 0 && position < bytes.size(); ++j)
    {
        const int length = recordTextLength (position);
        if ((bytes.u32 (position) & 0xff) == (juce::uint32)infoRecordId)
        {
            juce::String text;
            const auto textStart = position + recordHeaderSize;
            // Text is clipped at the image end, so a length that runs past the image gives only
            // the bytes that are there.
            const auto textEnd = juce::jmin (textStart + length, bytes.size());
            for (auto i = textStart; i < textEnd; ++i)
            {
                const int c = bytes.u8 (i);
                text << (c < 32 || c > 127 || c == '@' ? juce::String (" ")
                                                       : juce::String::charToString ((juce::juce_wchar)c));
            }
            return text;
        }
        position += recordHeaderSize + length;
    }
    return "-";
}
