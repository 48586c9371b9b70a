#pragma once

#include <QLoggingCategory>

/// Speech: the module that could not be loaded, every text spoken. Off below warnings unless
/// enabled, e.g. QT_LOGGING_RULES="quill.speech.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)
