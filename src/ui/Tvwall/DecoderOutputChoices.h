#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What the decoder-output dialog offers for one output, and what it writes back: the
// display formats (combined outputs only) and the resolutions by their names.
struct tagDecoderOutputForm
{
    bool showFormats = false;
    QStringList formats;
    int formatIndex = -1;
    QStringList resolutions;
    int resolutionIndex = -1;
    bool resolutionEnabled = true;
    bool pal = true;
};

class DecoderOutputChoices
{
public:
    static constexpr int kCombinedOutputType = 4;
    static constexpr int kPal = 2;
    static constexpr int kNtsc = 1;

    // The display interface an output of the type is saved with; 0 for unknown types.
    static int InterfaceOfOutputType(int outputType);
    static tagDecoderOutputForm Fill(int outputType, const std::vector<int>& supported,
                                     const std::vector<int>& interfaces, int videoStandard,
                                     int resolution);
    // The names of the supported resolutions of the interface a format names.
    static QStringList ResolutionsOf(const std::vector<int>& supported, const QString& format);
    // The resolution number the chosen names stand for; 0 when nothing matches.
    static int ResolutionCode(int outputType, const QString& format, const QString& resolution);
};
