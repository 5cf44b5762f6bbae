// Ombrix: the program entry.
#include <QApplication>

#include "engine/engine.h"
#include "options/profiles.h"
#include "score/score.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrix"));
    ResetOptionsModule();
    ResetEngineState();
    InitScore();
    gbGameInit = false;
    StartGame();
    return 0;
}
