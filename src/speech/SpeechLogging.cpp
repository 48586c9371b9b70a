/*
 * Defines the quill.speech category, showing only warnings and above by default.
 */
#include "speech/SpeechLogging.h"

Q_LOGGING_CATEGORY(lcSpeech, "quill.speech", QtWarningMsg)
