#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Every committed picture under art/ that a generator draws: its path below art/ and the function
// that draws it and returns the file's bytes. The same build gives the same bytes on the same
// processor with the same fonts; art/README.md says where another machine may differ.
struct ArtFile
{
    QString path; // below art/, e.g. "calculator/background.jpg"
    std::function<QByteArray()> draw;
};

// All of them: the calculator window's pictures, the portfolio window's and the program icon's.
std::vector<ArtFile> artFiles();
