.pragma library
// What the tour's scenes show, per language folder: the library's recordings, a recording's
// live transcript, a transcript with speakers and its summary, and a question about the library.

var texts = {
    "en": {
        search: "Search recordings", heading: "Recordings", today: "Today",
        cards: [
            ["Weekly product sync", "Release dates for the spring update, the beta feedback and who owns the onboarding copy.", "Mar 12, 2026", "42:18", "Summary ready"],
            ["Interview with Dr. Lehmann", "Sleep research, the new study design and what patients report after six weeks.", "Mar 11, 2026", "58:03", "Summary ready"],
            ["Lecture: Statistics 2", "Confidence intervals, the central limit theorem and three worked examples.", "Mar 10, 2026", "1:31:40", "Transcript ready"],
            ["Call with the design agency", "Logo variants, the colour palette and the timeline for the website.", "Mar 9, 2026", "27:55", "Summary ready"],
            ["Voice memo: book ideas", "Chapter order, the opening scene and a title that is not taken yet.", "Mar 8, 2026", "6:12", "Transcript ready"],
            ["Budget review Q1", "Travel costs, two new hires and the tooling budget for the second half.", "Mar 6, 2026", "35:47", "Summary ready"]
        ],
        newTitle: "Recording Mar 13, 2026", transcribing: "Transcribing…", live: "Live transcript",
        liveLines: ["Okay, let's start with the release dates.", "The beta feedback came in on Monday, mostly about the import.",
                    "We can fix the import before the spring update.", "Anna takes the onboarding copy, I'll check the store texts."],
        transcript: "Transcript", summary: "Summary", preset: "Meeting", speakerA: "Speaker 1", speakerB: "Speaker 2",
        nameA: "Anna", nameB: "Tom", rename: "Name this speaker",
        segments: [[0, "00:04", "Thanks for joining. First point: the spring update."], [1, "00:11", "The beta feedback is in. Most of it is about the import of long videos."],
                   [0, "00:19", "Can we fix that before the release on April 2?"], [1, "00:26", "Yes, if we move the settings redesign to May."],
                   [0, "00:33", "Agreed. I'll write the onboarding copy this week."], [1, "00:40", "Then I'll update the store texts and screenshots."]],
        bullets: ["Spring update ships on April 2.", "The import of long videos is fixed first; the settings redesign moves to May.",
                  "Anna writes the onboarding copy this week.", "Tom updates the store texts and screenshots."],
        ask: "Ask about your recordings", question: "What did we decide about the spring update?",
        answer: "The spring update ships on April 2. The import fix comes first and the settings redesign moves to May. Anna writes the onboarding copy, Tom updates the store texts.",
        source: "Weekly product sync · 00:19", query: "spring update", exportLabel: "Export",
        exports: ["Word (.docx)", "PDF", "Markdown", "Text"]
    },
    "de": {
        search: "Aufnahmen durchsuchen", heading: "Aufnahmen", today: "Heute",
        cards: [
            ["Wöchentlicher Produktabgleich", "Termine für das Frühjahrsupdate, das Beta-Feedback und wer die Einführungstexte schreibt.", "12. März 2026", "42:18", "Zusammenfassung fertig"],
            ["Interview mit Dr. Lehmann", "Schlafforschung, das neue Studiendesign und was Patienten nach sechs Wochen berichten.", "11. März 2026", "58:03", "Zusammenfassung fertig"],
            ["Vorlesung: Statistik 2", "Konfidenzintervalle, der zentrale Grenzwertsatz und drei Rechenbeispiele.", "10. März 2026", "1:31:40", "Transkript fertig"],
            ["Telefonat mit der Designagentur", "Logovarianten, die Farbpalette und der Zeitplan für die Website.", "9. März 2026", "27:55", "Zusammenfassung fertig"],
            ["Sprachnotiz: Buchideen", "Reihenfolge der Kapitel, die erste Szene und ein Titel, den es noch nicht gibt.", "8. März 2026", "6:12", "Transkript fertig"],
            ["Budgetrunde Q1", "Reisekosten, zwei Neueinstellungen und das Werkzeugbudget fürs zweite Halbjahr.", "6. März 2026", "35:47", "Zusammenfassung fertig"]
        ],
        newTitle: "Aufnahme 13. März 2026", transcribing: "Wird transkribiert…", live: "Live-Transkript",
        liveLines: ["Gut, fangen wir mit den Terminen an.", "Das Beta-Feedback kam am Montag, vor allem zum Import.",
                    "Den Import können wir vor dem Frühjahrsupdate beheben.", "Anna übernimmt die Einführungstexte, ich prüfe die Store-Texte."],
        transcript: "Transkript", summary: "Zusammenfassung", preset: "Besprechung", speakerA: "Sprecher 1", speakerB: "Sprecher 2",
        nameA: "Anna", nameB: "Tom", rename: "Sprecher benennen",
        segments: [[0, "00:04", "Danke, dass ihr da seid. Erster Punkt: das Frühjahrsupdate."], [1, "00:11", "Das Beta-Feedback ist da. Meist geht es um den Import langer Videos."],
                   [0, "00:19", "Können wir das vor dem Release am 2. April beheben?"], [1, "00:26", "Ja, wenn wir die neuen Einstellungen auf Mai schieben."],
                   [0, "00:33", "Einverstanden. Ich schreibe diese Woche die Einführungstexte."], [1, "00:40", "Dann aktualisiere ich die Store-Texte und Bilder."]],
        bullets: ["Das Frühjahrsupdate erscheint am 2. April.", "Zuerst wird der Import langer Videos behoben; die neuen Einstellungen kommen im Mai.",
                  "Anna schreibt diese Woche die Einführungstexte.", "Tom aktualisiert die Store-Texte und Bilder."],
        ask: "Frag deine Aufnahmen", question: "Was haben wir zum Frühjahrsupdate beschlossen?",
        answer: "Das Frühjahrsupdate erscheint am 2. April. Zuerst kommt die Import-Korrektur, die neuen Einstellungen folgen im Mai. Anna schreibt die Einführungstexte, Tom aktualisiert die Store-Texte.",
        source: "Wöchentlicher Produktabgleich · 00:19", query: "Frühjahrsupdate", exportLabel: "Exportieren",
        exports: ["Word (.docx)", "PDF", "Markdown", "Text"]
    },
    "fr": {
        search: "Rechercher dans les enregistrements", heading: "Enregistrements", today: "Aujourd'hui",
        cards: [
            ["Point produit hebdomadaire", "Dates de la mise à jour de printemps, retours de la bêta et rédaction des textes d'accueil.", "12 mars 2026", "42:18", "Résumé prêt"],
            ["Entretien avec le Dr Lehmann", "Recherche sur le sommeil, le nouveau protocole et les retours des patients après six semaines.", "11 mars 2026", "58:03", "Résumé prêt"],
            ["Cours : Statistiques 2", "Intervalles de confiance, théorème central limite et trois exemples corrigés.", "10 mars 2026", "1:31:40", "Transcription prête"],
            ["Appel avec l'agence de design", "Variantes du logo, palette de couleurs et calendrier du site web.", "9 mars 2026", "27:55", "Résumé prêt"],
            ["Mémo vocal : idées de livre", "Ordre des chapitres, scène d'ouverture et un titre encore libre.", "8 mars 2026", "6:12", "Transcription prête"],
            ["Revue budgétaire T1", "Frais de déplacement, deux recrutements et le budget outils du second semestre.", "6 mars 2026", "35:47", "Résumé prêt"]
        ],
        newTitle: "Enregistrement du 13 mars 2026", transcribing: "Transcription…", live: "Transcription en direct",
        liveLines: ["Bon, commençons par les dates de sortie.", "Les retours de la bêta sont arrivés lundi, surtout sur l'import.",
                    "On peut corriger l'import avant la mise à jour de printemps.", "Anna prend les textes d'accueil, je vérifie les textes de la boutique."],
        transcript: "Transcription", summary: "Résumé", preset: "Réunion", speakerA: "Intervenant 1", speakerB: "Intervenant 2",
        nameA: "Anna", nameB: "Tom", rename: "Nommer l'intervenant",
        segments: [[0, "00:04", "Merci d'être là. Premier point : la mise à jour de printemps."], [1, "00:11", "Les retours de la bêta sont là, surtout sur l'import des longues vidéos."],
                   [0, "00:19", "Peut-on corriger cela avant la sortie du 2 avril ?"], [1, "00:26", "Oui, si on repousse les nouveaux réglages à mai."],
                   [0, "00:33", "D'accord. J'écris les textes d'accueil cette semaine."], [1, "00:40", "Alors je mets à jour les textes et images de la boutique."]],
        bullets: ["La mise à jour de printemps sort le 2 avril.", "L'import des longues vidéos est corrigé d'abord ; les nouveaux réglages passent en mai.",
                  "Anna écrit les textes d'accueil cette semaine.", "Tom met à jour les textes et images de la boutique."],
        ask: "Interrogez vos enregistrements", question: "Qu'avons-nous décidé pour la mise à jour de printemps ?",
        answer: "La mise à jour de printemps sort le 2 avril. La correction de l'import passe en premier, les nouveaux réglages en mai. Anna écrit les textes d'accueil, Tom met à jour la boutique.",
        source: "Point produit hebdomadaire · 00:19", query: "mise à jour", exportLabel: "Exporter",
        exports: ["Word (.docx)", "PDF", "Markdown", "Texte"]
    },
    "ru": {
        search: "Поиск по записям", heading: "Записи", today: "Сегодня",
        cards: [
            ["Еженедельная встреча по продукту", "Сроки весеннего обновления, отзывы бета-тестеров и кто пишет тексты приветствия.", "12 марта 2026", "42:18", "Сводка готова"],
            ["Интервью с доктором Леманом", "Исследования сна, новый дизайн исследования и отзывы пациентов через шесть недель.", "11 марта 2026", "58:03", "Сводка готова"],
            ["Лекция: Статистика 2", "Доверительные интервалы, центральная предельная теорема и три разобранных примера.", "10 марта 2026", "1:31:40", "Расшифровка готова"],
            ["Звонок с дизайн-агентством", "Варианты логотипа, цветовая палитра и сроки для сайта.", "9 марта 2026", "27:55", "Сводка готова"],
            ["Голосовая заметка: идеи для книги", "Порядок глав, первая сцена и ещё не занятое название.", "8 марта 2026", "6:12", "Расшифровка готова"],
            ["Бюджет за первый квартал", "Командировки, два новых сотрудника и бюджет на инструменты во втором полугодии.", "6 марта 2026", "35:47", "Сводка готова"]
        ],
        newTitle: "Запись 13 марта 2026", transcribing: "Расшифровка…", live: "Расшифровка в реальном времени",
        liveLines: ["Итак, начнём со сроков выпуска.", "Отзывы бета-тестеров пришли в понедельник, в основном про импорт.",
                    "Импорт можно исправить до весеннего обновления.", "Анна берёт тексты приветствия, я проверю тексты магазина."],
        transcript: "Расшифровка", summary: "Сводка", preset: "Встреча", speakerA: "Говорящий 1", speakerB: "Говорящий 2",
        nameA: "Анна", nameB: "Том", rename: "Назвать говорящего",
        segments: [[0, "00:04", "Спасибо, что пришли. Первый вопрос: весеннее обновление."], [1, "00:11", "Отзывы беты пришли. В основном про импорт длинных видео."],
                   [0, "00:19", "Сможем исправить это до выпуска 2 апреля?"], [1, "00:26", "Да, если перенесём новые настройки на май."],
                   [0, "00:33", "Договорились. На этой неделе я напишу тексты приветствия."], [1, "00:40", "Тогда я обновлю тексты и картинки магазина."]],
        bullets: ["Весеннее обновление выходит 2 апреля.", "Сначала исправляем импорт длинных видео; новые настройки переносятся на май.",
                  "Анна пишет тексты приветствия на этой неделе.", "Том обновляет тексты и картинки магазина."],
        ask: "Спросите свои записи", question: "Что мы решили насчёт весеннего обновления?",
        answer: "Весеннее обновление выходит 2 апреля. Сначала исправление импорта, новые настройки — в мае. Анна пишет тексты приветствия, Том обновляет магазин.",
        source: "Еженедельная встреча по продукту · 00:19", query: "обновление", exportLabel: "Экспорт",
        exports: ["Word (.docx)", "PDF", "Markdown", "Текст"]
    }
}

function forLanguage(code) {
    return texts[code] || texts["en"]
}
