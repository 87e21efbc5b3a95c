/*
 * Builds the text pieces of the prompt with plain string work: a fixed table gives the priming
 * sentence, a loop shortens the vocabulary, and a join puts the two together. Token counting comes
 * in as a function, so nothing here needs a loaded model.
 */
#include "WhisperPrompt.h"

#include <QHash>

namespace WhisperPrompt {

QString primingSentence(const QString &language)
{
    // Built once, on the first call; later calls only read it, which keeps concurrent callers
    // safe.
    static const QHash<QString, QString> sentences = {
        {QStringLiteral("en"), QString::fromUtf8("Hello. This is a recording of a conversation. It has questions, answers and pauses, doesn't it?")},
        {QStringLiteral("ru"), QString::fromUtf8("Здравствуйте. Это запись разговора. В ней есть вопросы, ответы и паузы, правда?")},
        {QStringLiteral("uk"), QString::fromUtf8("Добрий день. Це запис розмови. У ньому є запитання, відповіді та паузи, правда?")},
        {QStringLiteral("es"), QString::fromUtf8("Hola. Esta es la grabación de una conversación. Tiene preguntas, respuestas y pausas, ¿verdad?")},
        {QStringLiteral("de"), QString::fromUtf8("Guten Tag. Das ist die Aufnahme eines Gesprächs. Sie enthält Fragen, Antworten und Pausen, oder?")},
        {QStringLiteral("fr"), QString::fromUtf8("Bonjour. Ceci est l'enregistrement d'une conversation. Il contient des questions, des réponses et des pauses, n'est-ce pas ?")},
        {QStringLiteral("pt"), QString::fromUtf8("Olá. Esta é a gravação de uma conversa. Tem perguntas, respostas e pausas, não é?")},
        {QStringLiteral("it"), QString::fromUtf8("Buongiorno. Questa è la registrazione di una conversazione. Contiene domande, risposte e pause, vero?")},
        {QStringLiteral("pl"), QString::fromUtf8("Dzień dobry. To jest nagranie rozmowy. Są w nim pytania, odpowiedzi i pauzy, prawda?")},
        {QStringLiteral("nl"), QString::fromUtf8("Goedendag. Dit is de opname van een gesprek. Er zitten vragen, antwoorden en pauzes in, toch?")},
    };
    // The whole code must match after lowercasing: "EN" finds the English sentence, "en-US" gets
    // an empty string.
    return sentences.value(language.toLower());
}

QString trimVocabularyToTokens(const QString &vocabulary, int budget, const std::function<int(const QString &)> &tokenCount)
{
    QString text = vocabulary;
    // The whole remaining text is counted again after each cut. A list that already fits comes
    // back unchanged.
    while (!text.isEmpty() && tokenCount(text) > budget) {
        const qsizetype cut = text.lastIndexOf(QStringLiteral(", "));
        if (cut < 0)
            return QString();
        // The cut drops the old final "." with the last term, so it is put back: "A, B, C."
        // becomes "A, B.", then "A.".
        text = text.left(cut) + QLatin1Char('.');
    }
    return text;
}

QString join(const QString &priming, const QString &vocabulary)
{
    if (!priming.isEmpty() && !vocabulary.isEmpty())
        return priming + QLatin1Char(' ') + vocabulary;
    // Also covers both being empty, which gives an empty prompt.
    return priming.isEmpty() ? vocabulary : priming;
}

} // namespace WhisperPrompt
