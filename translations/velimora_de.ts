<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>velimora::Correction</name>
    <message>
        <source>Olio di Ricino</source>
        <translation>Rizinusöl</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>Synthetiköl</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>Nitromethan</translation>
    </message>
    <message>
        <source>ml di miscela che hai: scrivi un numero intero da 1 a 99999.</source>
        <translation>ml vorhandener Sprit: eine ganze Zahl von 1 bis 99999 eingeben.</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% Rizinusöl</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% Synthetiköl</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% Nitromethan</translation>
    </message>
    <message>
        <source>%1 della miscela che hai: scrivi un numero da 0 a 99.9, con al più un decimale.</source>
        <translation>%1 des vorhandenen Sprits: eine Zahl von 0 bis 99,9 mit höchstens einer Nachkommastelle eingeben.</translation>
    </message>
    <message>
        <source>%1 della miscela voluta: scrivi un numero intero da 0 a 99.</source>
        <translation>%1 des gewünschten Sprits: eine ganze Zahl von 0 bis 99 eingeben.</translation>
    </message>
    <message>
        <source>ml da preparare: scrivi un numero intero da 1 a 99999, o lascialo vuoto per usare tutta la miscela che hai.</source>
        <translation>Zu mischende ml: eine ganze Zahl von 1 bis 99999 eingeben, oder das Feld leer lassen, um den ganzen vorhandenen Sprit zu verwenden.</translation>
    </message>
    <message>
        <source>I limiti delle Opzioni hanno ridotto la miscela voluta: %1. Controlla i valori e premi di nuovo OK.</source>
        <translation>Die Grenzwerte in den Optionen haben den gewünschten Sprit gekürzt: %1. Die Werte prüfen und noch einmal OK drücken.</translation>
    </message>
    <message>
        <source>Correzione di ml %1 di miscela (%2 % Ricino, %3 % Sintetico, %4 % Nitrometano)</source>
        <translation>Korrektur von %1 ml Sprit (%2 % Rizinus, %3 % Synthetik, %4 % Nitromethan)</translation>
    </message>
    <message>
        <source>per avere %1 % Ricino, %2 % Sintetico, %3 % Nitrometano:</source>
        <translation>für %1 % Rizinus, %2 % Synthetik, %3 % Nitromethan:</translation>
    </message>
    <message>
        <source>%1 ml della miscela che hai</source>
        <translation>%1 ml vorhandener Sprit</translation>
    </message>
    <message>
        <source>%1 ml della miscela che hai (non adatta alla miscela voluta: contiene %2)</source>
        <translation>%1 ml vorhandener Sprit (passt nicht zum gewünschten Sprit: enthält %2)</translation>
    </message>
    <message>
        <source>%1 ml di Alcool da aggiungere</source>
        <translation>%1 ml Methanol zugeben</translation>
    </message>
    <message>
        <source>%1 ml di Olio di Ricino da aggiungere</source>
        <translation>%1 ml Rizinusöl zugeben</translation>
    </message>
    <message>
        <source>%1 ml di Olio Sintetico da aggiungere</source>
        <translation>%1 ml Synthetiköl zugeben</translation>
    </message>
    <message>
        <source>%1 ml di Nitrometano da aggiungere</source>
        <translation>%1 ml Nitromethan zugeben</translation>
    </message>
    <message>
        <source>%1 ml di miscela in tutto</source>
        <translation>%1 ml Sprit insgesamt</translation>
    </message>
    <message>
        <source>Nella miscela che hai Olio di Ricino, Olio Sintetico e Nitrometano insieme superano il 100 %.</source>
        <translation>Im vorhandenen Sprit ergeben Rizinusöl, Synthetiköl und Nitromethan zusammen mehr als 100 %.</translation>
    </message>
    <message>
        <source>La miscela voluta non lascia posto all&apos;Alcool: Olio di Ricino, Olio Sintetico e Nitrometano insieme devono restare sotto il 100 %.</source>
        <translation>Der gewünschte Sprit lässt keinen Platz für Methanol: Rizinusöl, Synthetiköl und Nitromethan müssen zusammen unter 100 % bleiben.</translation>
    </message>
    <message>
        <source>Aggiungendo non si arriva alla miscela voluta: la miscela che hai contiene %1, che la miscela voluta non ha. Scrivi i ml da preparare per usarne solo una parte.</source>
        <translation>Durch Zugeben lässt sich der gewünschte Sprit nicht erreichen: Der vorhandene Sprit enthält %1, der gewünschte aber nicht. Die zu mischenden ml eingeben, um nur einen Teil davon zu verwenden.</translation>
    </message>
    <message>
        <source>Olio di Ricino e Olio Sintetico</source>
        <translation>Rizinusöl und Synthetiköl</translation>
    </message>
    <message>
        <source>Olio di Ricino e Nitrometano</source>
        <translation>Rizinusöl und Nitromethan</translation>
    </message>
    <message>
        <source>Olio Sintetico e Nitrometano</source>
        <translation>Synthetiköl und Nitromethan</translation>
    </message>
    <message>
        <source>Olio di Ricino, Olio Sintetico e Nitrometano</source>
        <translation>Rizinusöl, Synthetiköl und Nitromethan</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %</source>
        <translation>Rizinusöl auf %1 %</translation>
    </message>
    <message>
        <source>Olio Sintetico al %1 %</source>
        <translation>Synthetiköl auf %1 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Olio Sintetico al %2 %</source>
        <translation>Rizinusöl auf %1 %, Synthetiköl auf %2 %</translation>
    </message>
    <message>
        <source>Nitrometano al %1 %</source>
        <translation>Nitromethan auf %1 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Nitrometano al %2 %</source>
        <translation>Rizinusöl auf %1 %, Nitromethan auf %2 %</translation>
    </message>
    <message>
        <source>Olio Sintetico al %1 %, Nitrometano al %2 %</source>
        <translation>Synthetiköl auf %1 %, Nitromethan auf %2 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Olio Sintetico al %2 %, Nitrometano al %3 %</source>
        <translation>Rizinusöl auf %1 %, Synthetiköl auf %2 %, Nitromethan auf %3 %</translation>
    </message>
    <message>
        <source>Correzione di %1 %2 di miscela (%3 % Ricino, %4 % Sintetico, %5 % Nitrometano)</source>
        <translation>Korrektur von %1 %2 Sprit (%3 % Rizinus, %4 % Synthetik, %5 % Nitromethan)</translation>
    </message>
    <message>
        <source>%1 %2 della miscela che hai (%3 ml)</source>
        <translation>%1 %2 vorhandener Sprit (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 della miscela che hai (%4 ml; non adatta alla miscela voluta: contiene %3)</source>
        <translation>%1 %2 vorhandener Sprit (%4 ml; passt nicht zum gewünschten Sprit: enthält %3)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool da aggiungere (%3 ml)</source>
        <translation>%1 %2 Methanol zugeben (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio di Ricino da aggiungere (%3 ml)</source>
        <translation>%1 %2 Rizinusöl zugeben (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio Sintetico da aggiungere (%3 ml)</source>
        <translation>%1 %2 Synthetiköl zugeben (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Nitrometano da aggiungere (%3 ml)</source>
        <translation>%1 %2 Nitromethan zugeben (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di miscela in tutto (%3 ml)</source>
        <translation>%1 %2 Sprit insgesamt (%3 ml)</translation>
    </message>
    <message>
        <source>%1 Oppure lascialo vuoto per usare tutta la miscela che hai.</source>
        <translation>%1 Oder das Feld leer lassen, um den ganzen vorhandenen Sprit zu verwenden.</translation>
    </message>
</context>
<context>
    <name>velimora::FuelCorrectionDialog</name>
    <message>
        <source>Correggi una miscela</source>
        <translation>Sprit korrigieren</translation>
    </message>
    <message>
        <source>La miscela che hai</source>
        <translation>Vorhandener Sprit</translation>
    </message>
    <message>
        <source>ml di miscela che hai</source>
        <translation>ml vorhandener Sprit</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% Rizinusöl</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% Synthetiköl</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% Nitromethan</translation>
    </message>
    <message>
        <source>Le percentuali sono</source>
        <translation>Die Prozente sind</translation>
    </message>
    <message>
        <source>in volume</source>
        <translation>nach Volumen</translation>
    </message>
    <message>
        <source>in peso</source>
        <translation>nach Gewicht</translation>
    </message>
    <message>
        <source>La miscela che vuoi</source>
        <translation>Gewünschter Sprit</translation>
    </message>
    <message>
        <source>ml da preparare</source>
        <translation>Zu mischende ml</translation>
    </message>
    <message>
        <source>Vuoto: tutta la miscela che hai</source>
        <translation>Leer: der ganze vorhandene Sprit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>% Olio di Ricino della miscela che hai</source>
        <translation>% Rizinusöl des vorhandenen Sprits</translation>
    </message>
    <message>
        <source>% Olio Sintetico della miscela che hai</source>
        <translation>% Synthetiköl des vorhandenen Sprits</translation>
    </message>
    <message>
        <source>% Nitrometano della miscela che hai</source>
        <translation>% Nitromethan des vorhandenen Sprits</translation>
    </message>
    <message>
        <source>Le percentuali della miscela che hai sono</source>
        <translation>Die Prozente des vorhandenen Sprits sind</translation>
    </message>
    <message>
        <source>% Olio di Ricino della miscela voluta</source>
        <translation>% Rizinusöl des gewünschten Sprits</translation>
    </message>
    <message>
        <source>% Olio Sintetico della miscela voluta</source>
        <translation>% Synthetiköl des gewünschten Sprits</translation>
    </message>
    <message>
        <source>% Nitrometano della miscela voluta</source>
        <translation>% Nitromethan des gewünschten Sprits</translation>
    </message>
    <message>
        <source>Quanti ml della miscela hai: da 1 a 99999</source>
        <translation>Wie viele ml Sprit vorhanden sind: 1 bis 99999</translation>
    </message>
    <message>
        <source>% di Olio di Ricino della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% Rizinusöl des vorhandenen Sprits, wie auf dem Etikett (eine Nachkommastelle)</translation>
    </message>
    <message>
        <source>% di Olio Sintetico della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% Synthetiköl des vorhandenen Sprits, wie auf dem Etikett (eine Nachkommastelle)</translation>
    </message>
    <message>
        <source>% di Nitrometano della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% Nitromethan des vorhandenen Sprits, wie auf dem Etikett (eine Nachkommastelle)</translation>
    </message>
    <message>
        <source>Come l&apos;etichetta dà le percentuali: in volume, o in peso (convertite con le densità delle Opzioni)</source>
        <translation>Wie das Etikett die Prozente angibt: nach Volumen oder nach Gewicht (umgerechnet mit den Dichten aus den Optionen)</translation>
    </message>
    <message>
        <source>% di Olio di Ricino che vuoi nella miscela</source>
        <translation>% Rizinusöl, die der Sprit haben soll</translation>
    </message>
    <message>
        <source>% di Olio Sintetico che vuoi nella miscela</source>
        <translation>% Synthetiköl, die der Sprit haben soll</translation>
    </message>
    <message>
        <source>% di Nitrometano che vuoi nella miscela</source>
        <translation>% Nitromethan, die der Sprit haben soll</translation>
    </message>
    <message>
        <source>Quanti ml di miscela preparare; vuoto per usare tutta la miscela che hai</source>
        <translation>Wie viele ml Sprit gemischt werden sollen; leer, um den ganzen vorhandenen Sprit zu verwenden</translation>
    </message>
    <message>
        <source>Scrive la correzione nella pagina dei risultati</source>
        <translation>Schreibt die Korrektur auf die Ergebnisseite</translation>
    </message>
    <message>
        <source>Chiude senza scrivere nulla</source>
        <translation>Schließt, ohne etwas zu schreiben</translation>
    </message>
    <message>
        <source>litri di miscela che hai</source>
        <translation>Liter vorhandener Sprit</translation>
    </message>
    <message>
        <source>galloni US di miscela che hai</source>
        <translation>US-Gallonen vorhandener Sprit</translation>
    </message>
    <message>
        <source>galloni imperiali di miscela che hai</source>
        <translation>imperiale Gallonen vorhandener Sprit</translation>
    </message>
    <message>
        <source>Quanti litri della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>Wie viele Liter Sprit vorhanden sind: 0,01 bis 99,99, höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>Quanti galloni US della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>Wie viele US-Gallonen Sprit vorhanden sind: 0,01 bis 99,99, höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>Quanti galloni imperiali della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>Wie viele imperiale Gallonen Sprit vorhanden sind: 0,01 bis 99,99, höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>litri da preparare</source>
        <translation>Liter zum Anmischen</translation>
    </message>
    <message>
        <source>galloni US da preparare</source>
        <translation>US-Gallonen zum Anmischen</translation>
    </message>
    <message>
        <source>galloni imperiali da preparare</source>
        <translation>imperiale Gallonen zum Anmischen</translation>
    </message>
    <message>
        <source>Quanti litri di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>Wie viele Liter Sprit gemischt werden sollen, 0,01 bis 99,99; leer, um den ganzen vorhandenen Sprit zu verwenden</translation>
    </message>
    <message>
        <source>Quanti galloni US di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>Wie viele US-Gallonen Sprit gemischt werden sollen, 0,01 bis 99,99; leer, um den ganzen vorhandenen Sprit zu verwenden</translation>
    </message>
    <message>
        <source>Quanti galloni imperiali di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>Wie viele imperiale Gallonen Sprit gemischt werden sollen, 0,01 bis 99,99; leer, um den ganzen vorhandenen Sprit zu verwenden</translation>
    </message>
</context>
<context>
    <name>velimora::GuideWindow</name>
    <message>
        <source>Guida di Velimora</source>
        <translation>Velimora-Anleitung</translation>
    </message>
    <message>
        <source>&amp;Sezioni:</source>
        <translation>&amp;Abschnitte:</translation>
    </message>
    <message>
        <source>Le sezioni della guida: scegline una per leggerla</source>
        <translation>Die Abschnitte der Anleitung: einen zum Lesen auswählen</translation>
    </message>
    <message>
        <source>&amp;Testo:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>La guida, con un esempio per sezione</source>
        <translation>Die Anleitung, mit einem Beispiel pro Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Chiude la guida</source>
        <translation>Schließt die Anleitung</translation>
    </message>
</context>
<context>
    <name>velimora::HelpWindow</name>
    <message>
        <source>PROGRAMMA FREEWARE - Dedicato a tutti gli aeromodellisti 

Il programma calcola le quantità, in millilitri, dei vari componenti utilizzati
per produrre un quantità definita di mischela per aeromodellismo.

Descrizione dei campi:


 - ml miscela da preparare: si tratta della quantità espressa in millilitri
                            di miscela complessiva da preparare.
 - % di olio già presente nell&apos;alcool: solitamente l&apos;alcool utilizzato non è
                            mai puro e quindi si inserisce la percentuale di
                            olio già presente nell&apos;alcool. Questa sarà poi
                            sottratta automaticamente dalla percentuale di
                            olio inserita nei successivi campi. Esempio:
                            1000 ml di miscela al 10% di Ricino e 5 di
                            Sintetico. Se nell&apos;alcool utilizzato per la miscela
                            è presente il 2% di olio, il programma provvederà a
                            ridurre a 9% la quantità di ricino ed al 4% quella
                            dell&apos;olio sintetico. Il risultato è una miscela
                            complessiva al 15% di olio.
 - % Olio di Ricino: percentuale di olio di Ricino da aggiundere alla miscela
 - % Olio Sintetico: percentuale di olio Sintetico da aggiundere alla miscela
 - % Nitrometano: percentuale di Nitrometano da aggiundere alla miscela


 Formula utilizzata per il calcolo di una soluzione che non fa uso
 di Nitrometano. Per aggiungere Nitrometano bisogna fare il calcolo
 degli olii su un totale di soluzione meno la percentuale di Nitrometano.

ml Soluzione Madre:  (Soluzione Finale * (100 - (Soluto Ricino +
                        Soluto Sintetico)))/%Alcool
ml Soluto Totale:     Soluzione Finale - Soluzione Madre
ml Soluto Ricino:    (% Soluto Ricino * ml Soluto Totale)/
                        (% Soluto Ricino + % Soluto Sintetico)
ml Soluto Sintetico: (% Soluto Sintetico * ml Soluto Totale)/
                        (% Soluto Ricino + % Soluto Sintetico)

</source>
        <translation>FREEWARE - Für alle, die Modellflugzeuge bauen und fliegen 

Das Programm berechnet, wie viele Milliliter jedes Bestandteils man
braucht, um eine bestimmte Menge Sprit für Modellmotoren zu mischen.

Die Felder:


 - ml Sprit zum Anmischen: wie viel fertigen Sprit man haben will,
                            in Millilitern.
 - % Öl schon im Methanol: gekauftes Methanol ist selten rein, also
                            hier eintragen, wie viel Prozent Öl es schon
                            enthält. Das wird vom Öl abgezogen, das in
                            den Feldern darunter steht. Beispiel: 1000 ml
                            Sprit mit 10% Rizinusöl und 5% Synthetiköl.
                            Enthält das verwendete Methanol 2% Öl, senkt
                            das Programm das Rizinusöl auf 9% und das
                            Synthetiköl auf 4%. Das Ergebnis ist ein
                            Sprit mit insgesamt 15% Öl.
 - % Rizinusöl: Prozent Rizinusöl, die in den Sprit kommen
 - % Synthetiköl: Prozent Synthetiköl, die in den Sprit kommen
 - % Nitromethan: Prozent Nitromethan, die in den Sprit kommen


 Die Formel für einen Sprit ohne Nitromethan. Mit Nitromethan
 werden die Öle auf den ganzen Sprit abzüglich des Prozentsatzes
 Nitromethan gerechnet.

ml Methanol:         (Sprit gesamt * (100 - (% Rizinus +
                        % Synthetik)))/% Methanol
ml Öl gesamt:        Sprit gesamt - ml Methanol
ml Rizinusöl:        (% Rizinus * ml Öl gesamt)/
                        (% Rizinus + % Synthetik)
ml Synthetiköl:      (% Synthetik * ml Öl gesamt)/
                        (% Rizinus + % Synthetik)

</translation>
    </message>
    <message>
        <source>Scrivi all&apos;autore di Velimora</source>
        <translation>Dem Autor von Velimora schreiben</translation>
    </message>
    <message>
        <source>Velimora - di %1 - %2</source>
        <translation>Velimora - von %1 - %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © %1
Anni di sviluppo: %2</source>
        <translation>Copyright © %1
Entwicklungsjahre: %2</translation>
    </message>
    <message>
        <source>Velimora - Help</source>
        <translation>Velimora - Hilfe</translation>
    </message>
</context>
<context>
    <name>velimora::IniFile</name>
    <message>
        <source>user %1</source>
        <translation>user %1</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to another user (%2), and only links that belong to you or to root are followed</source>
        <translation>the link %1 belongs to another user (%2), and only links that belong to you or to root are followed</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
    <message>
        <source>another program has kept its folder locked for more than %1 seconds</source>
        <translation>another program has kept its folder locked for more than %1 seconds</translation>
    </message>
    <message>
        <source>its folder could not be locked (%1)</source>
        <translation>its folder could not be locked (%1)</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>its owner (%1) could not be kept</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>its group (%1) could not be kept</translation>
    </message>
    <message>
        <source>its permissions (%1) could not be kept</source>
        <translation>its permissions (%1) could not be kept</translation>
    </message>
    <message>
        <source>The settings file %1 was written, but the system could not confirm it is on disk</source>
        <translation>The settings file %1 was written, but the system could not confirm it is on disk</translation>
    </message>
</context>
<context>
    <name>velimora::InputPanel</name>
    <message>
        <source>Componenti</source>
        <translation>Bestandteile</translation>
    </message>
    <message>
        <source>Grafico delle %</source>
        <translation>Anteile in %</translation>
    </message>
    <message>
        <source>ml miscela da preparare</source>
        <translation>ml Sprit zum Anmischen</translation>
    </message>
    <message>
        <source>% di olio già presente nell&apos;alcool</source>
        <translation>% Öl schon im Methanol</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% Rizinusöl</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% Synthetiköl</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% Nitromethan</translation>
    </message>
    <message>
        <source>Soluzione Madre di Alcool</source>
        <translation>Milliliter Sprit zum Anmischen</translation>
    </message>
    <message>
        <source>% Olio soluto nella Soluzione Madre</source>
        <translation>% Öl, das schon im Methanol gelöst ist</translation>
    </message>
    <message>
        <source>% Soluto Olio Ricino</source>
        <translation>% Rizinusöl im Sprit</translation>
    </message>
    <message>
        <source>% Soluto Olio Sintentico</source>
        <translation>% Synthetiköl im Sprit</translation>
    </message>
    <message>
        <source>% Soluto Nitrometano</source>
        <translation>% Nitromethan im Sprit</translation>
    </message>
    <message>
        <source>litri di miscela da preparare</source>
        <translation>Liter Sprit zum Anmischen</translation>
    </message>
    <message>
        <source>galloni US di miscela da preparare</source>
        <translation>US-Gallonen Sprit zum Anmischen</translation>
    </message>
    <message>
        <source>galloni imperiali di miscela da preparare</source>
        <translation>imp. Gallonen Sprit zum Anmischen</translation>
    </message>
</context>
<context>
    <name>velimora::LanguageSwitcher</name>
    <message>
        <source>Italiano</source>
        <comment>The name of the language you translate into, in that language</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>velimora::MainWindow</name>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Esci da Velimora</source>
        <translation>Velimora beenden</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Calcola</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Prepara una miscela</source>
        <translation>Eine Mischung berechnen</translation>
    </message>
    <message>
        <source>Pulisci</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Svuota la pagina dei risultati</source>
        <translation>Die Ergebnisseite leeren</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>&amp;Stampa...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Stampa la lista</source>
        <translation>Die Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Parametrizza i dati di calcolo</source>
        <translation>Die Rechenoptionen einstellen</translation>
    </message>
    <message>
        <source>Informazioni su Velimora</source>
        <translation>Über Velimora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Correggi una miscela...</source>
        <translation>Sprit korrigieren...</translation>
    </message>
    <message>
        <source>Co&amp;rreggi una miscela...</source>
        <translation>Sprit &amp;korrigieren...</translation>
    </message>
    <message>
        <source>Corregge una miscela che hai già: cosa aggiungere per avere quella che vuoi</source>
        <translation>Korrigiert einen vorhandenen Sprit: was zuzugeben ist, um den gewünschten zu bekommen</translation>
    </message>
    <message>
        <source>&amp;Guida di Velimora</source>
        <translation>Velimora-&amp;Anleitung</translation>
    </message>
    <message>
        <source>Come si usa Velimora, sezione per sezione, con esempi</source>
        <translation>Wie man Velimora benutzt, Abschnitt für Abschnitt, mit Beispielen</translation>
    </message>
    <message>
        <source>Sc&amp;heda di miscelazione...</source>
        <translation>&amp;Mischblatt...</translation>
    </message>
    <message>
        <source>Una scheda da tenere sul banco, con le dosi da spuntare e le norme di sicurezza: da stampare o salvare in PDF</source>
        <translation>Ein Blatt für die Werkbank, mit den Mengen zum Abhaken und den Sicherheitshinweisen: zum Drucken oder als PDF</translation>
    </message>
    <message>
        <source>Cop&amp;ia il rapporto</source>
        <translation>Bericht k&amp;opieren</translation>
    </message>
    <message>
        <source>Copia negli appunti tutta la pagina dei risultati</source>
        <translation>Kopiert die ganze Ergebnisseite in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copia per un &amp;forum</source>
        <translation>Für ein &amp;Forum kopieren</translation>
    </message>
    <message>
        <source>Copia la pagina tra [code] e [/code]: in un forum le colonne restano allineate</source>
        <translation>Kopiert die Seite zwischen [code] und [/code]: Im Forum bleiben die Spalten bündig</translation>
    </message>
    <message>
        <source>Scheda salvata in %1</source>
        <translation>Mischblatt gespeichert in %1</translation>
    </message>
    <message>
        <source>La pagina dei risultati è vuota: niente da copiare</source>
        <translation>Die Ergebnisseite ist leer: nichts zu kopieren</translation>
    </message>
    <message>
        <source>Rapporto copiato negli appunti</source>
        <translation>Bericht in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Rapporto copiato negli appunti tra [code] e [/code], per un forum</source>
        <translation>Bericht zwischen [code] und [/code] in die Zwischenablage kopiert, für ein Forum</translation>
    </message>
</context>
<context>
    <name>velimora::MixingSheetPreview</name>
    <message>
        <source>Scheda di miscelazione</source>
        <translation>Mischblatt</translation>
    </message>
    <message>
        <source>&amp;Stampa...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Stampa la scheda su una stampante</source>
        <translation>Druckt das Mischblatt auf einem Drucker</translation>
    </message>
    <message>
        <source>Salva come &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Salva la scheda in un file PDF: non serve una stampante</source>
        <translation>Speichert das Mischblatt als PDF-Datei: Kein Drucker nötig</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Chiude l&apos;anteprima senza stampare</source>
        <translation>Schließt die Vorschau, ohne zu drucken</translation>
    </message>
    <message>
        <source>Salva la scheda come PDF</source>
        <translation>Mischblatt als PDF speichern</translation>
    </message>
    <message>
        <source>File PDF (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velimora::OptionsDialog</name>
    <message>
        <source>Opzioni</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Salva i dati in uscita</source>
        <translation>Daten beim Beenden speichern</translation>
    </message>
    <message>
        <source>Aggiungi alla lista</source>
        <translation>An die Ergebnisse anhängen</translation>
    </message>
    <message>
        <source>La lingua dei menu, dei messaggi e del rapporto</source>
        <translation>Die Sprache der Menüs, der Meldungen und des Berichts</translation>
    </message>
    <message>
        <source>Massima % di Olio ammessa</source>
        <translation>Höchstens zulässige % Öl</translation>
    </message>
    <message>
        <source>Massima % di Nitrometano ammessa</source>
        <translation>Höchstens zulässige % Nitromethan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Applica</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Densità in g/ml a 20 °C e prezzi al litro</source>
        <translation>Dichten in g/ml bei 20 °C und Preise pro Liter</translation>
    </message>
    <message>
        <source>Alcool</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>Olio di Ricino</source>
        <translation>Rizinusöl</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>Synthetiköl</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>Nitromethan</translation>
    </message>
    <message>
        <source>Densità dell&apos;Alcool in g/ml</source>
        <translation>Dichte des Methanols in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio di Ricino in g/ml</source>
        <translation>Dichte des Rizinusöls in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio Sintetico in g/ml</source>
        <translation>Dichte des Synthetiköls in g/ml</translation>
    </message>
    <message>
        <source>Densità del Nitrometano in g/ml</source>
        <translation>Dichte des Nitromethans in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Alcool (metanolo) a 20 °C, in g/ml</source>
        <translation>Dichte des Methanols bei 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio di Ricino a 20 °C, in g/ml</source>
        <translation>Dichte des Rizinusöls bei 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio Sintetico a 20 °C, in g/ml: quella della sua scheda tecnica</source>
        <translation>Dichte des Synthetiköls bei 20 °C, in g/ml: die aus seinem Datenblatt</translation>
    </message>
    <message>
        <source>Densità del Nitrometano a 20 °C, in g/ml</source>
        <translation>Dichte des Nitromethans bei 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Alcool in € al litro</source>
        <translation>Preis des Methanols in € pro Liter</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Olio di Ricino in € al litro</source>
        <translation>Preis des Rizinusöls in € pro Liter</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Olio Sintetico in € al litro</source>
        <translation>Preis des Synthetiköls in € pro Liter</translation>
    </message>
    <message>
        <source>Prezzo del Nitrometano in € al litro</source>
        <translation>Preis des Nitromethans in € pro Liter</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Alcool, in €; 0 se non conta</source>
        <translation>Was ein Liter Methanol kostet, in €; 0, wenn er nicht zählt</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Olio di Ricino, in €; 0 se non conta</source>
        <translation>Was ein Liter Rizinusöl kostet, in €; 0, wenn er nicht zählt</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Olio Sintetico, in €; 0 se non conta</source>
        <translation>Was ein Liter Synthetiköl kostet, in €; 0, wenn er nicht zählt</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Nitrometano, in €; 0 se non conta</source>
        <translation>Was ein Liter Nitromethan kostet, in €; 0, wenn er nicht zählt</translation>
    </message>
    <message>
        <source>€ al litro</source>
        <translation>€ pro Liter</translation>
    </message>
    <message>
        <source>Aggiungi i pesi al rapporto</source>
        <translation>Gewichte in den Bericht aufnehmen</translation>
    </message>
    <message>
        <source>Dopo il rapporto di &quot;Calcola&quot;: i grammi da pesare, le letture della bilancia, il Nitrometano in peso e il costo</source>
        <translation>Nach dem Bericht von „Berechnen“: die abzuwiegenden Gramm, die Anzeigen der Waage, das Nitromethan nach Gewicht und die Kosten</translation>
    </message>
    <message>
        <source>Massima % di Nitrometano in peso</source>
        <translation>Max. % Nitromethan nach Gewicht</translation>
    </message>
    <message>
        <source>Il limite di legge del Nitrometano in peso (16 % nell&apos;Unione Europea); 0 non controlla</source>
        <translation>Die gesetzliche Grenze für Nitromethan nach Gewicht (16 % in der Europäischen Union); 0 prüft nichts</translation>
    </message>
    <message>
        <source>%1: la densità deve essere un numero maggiore di 0, in g/ml (per esempio 0.7918).</source>
        <translation>%1: Die Dichte muss eine Zahl größer als 0 sein, in g/ml (zum Beispiel 0,7918).</translation>
    </message>
    <message>
        <source>%1: il prezzo deve essere un numero da 0 in su, in € al litro.</source>
        <translation>%1: Der Preis muss eine Zahl ab 0 sein, in € pro Liter.</translation>
    </message>
    <message>
        <source>%1: la densità deve essere tra %2 e %3 g/ml.</source>
        <translation>%1: Die Dichte muss zwischen %2 und %3 g/ml liegen.</translation>
    </message>
    <message>
        <source>%1: il prezzo deve essere 0 o tra %2 e %3 € al litro.</source>
        <translation>%1: Der Preis muss 0 sein oder zwischen %2 und %3 € pro Liter liegen.</translation>
    </message>
    <message>
        <source>Limite di le&amp;gge</source>
        <translation>&amp;Gesetzliche Grenze</translation>
    </message>
    <message>
        <source>UE: %1 % in peso</source>
        <translation>EU: %1 % nach Gewicht</translation>
    </message>
    <message>
        <source>Regno Unito: %1 % in peso</source>
        <translation>Vereinigtes Königreich: %1 % nach Gewicht</translation>
    </message>
    <message>
        <source>Altro: la cifra qui sotto</source>
        <translation>Andere: die Zahl darunter</translation>
    </message>
    <message>
        <source>Di chi è il limite del Nitrometano in peso che il rapporto e la scheda controllano</source>
        <translation>Wessen Grenze für Nitromethan nach Gewicht der Bericht und das Mischblatt prüfen</translation>
    </message>
    <message>
        <source>.</source>
        <comment>The decimal separator the density and price fields show (either . or ,); the report keeps the point</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>&amp;Unità di misura</source>
        <translation>&amp;Maßeinheiten</translation>
    </message>
    <message>
        <source>millilitri</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>litri</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>galloni US e once fluide US</source>
        <translation>US-Gallonen und US-Flüssigunzen</translation>
    </message>
    <message>
        <source>galloni imperiali e once fluide imperiali</source>
        <translation>imperiale Gallonen und Flüssigunzen</translation>
    </message>
    <message>
        <source>In che unità scrivi la quantità da preparare e leggi il rapporto; le ricette restano in millilitri</source>
        <translation>In welcher Einheit die Menge eingegeben und der Bericht gelesen wird; Rezepte bleiben in Millilitern</translation>
    </message>
</context>
<context>
    <name>velimora::Preview</name>
    <message>
        <source>ml %1</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>Grafico delle %: Olio di Ricino %1 %, Olio Sintetico %2 %, Nitrometano %3 %</source>
        <translation>Anteile in %: Rizinusöl %1 %, Synthetiköl %2 %, Nitromethan %3 %</translation>
    </message>
    <message>
        <source>ml %1 di Olio totale</source>
        <translation>%1 % Öl insgesamt</translation>
    </message>
    <message>
        <source>%1 - Nitrometano %2 % in peso - oltre il %3 %</source>
        <translation>%1 - Nitromethan %2 % nach Gewicht - über %3 %</translation>
    </message>
    <message>
        <source>%1 - Nitrometano %2 % in peso</source>
        <translation>%1 - Nitromethan %2 % nach Gewicht</translation>
    </message>
    <message>
        <source>%2 %1</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeDeleteDialog</name>
    <message>
        <source>Elimina ricetta</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>&amp;Ricetta da eliminare:</source>
        <translation>Zu löschendes &amp;Rezept:</translation>
    </message>
    <message>
        <source>Le ricette salvate: scegliere quella da eliminare</source>
        <translation>Die gespeicherten Rezepte: das zu löschende auswählen</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Elimina la ricetta scelta, dopo una conferma</source>
        <translation>Löscht das gewählte Rezept nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chiude senza eliminare</source>
        <translation>Schließt, ohne zu löschen</translation>
    </message>
    <message>
        <source>Eliminare la ricetta «%1»? Non si potrà più caricarla.</source>
        <translation>Das Rezept „%1“ löschen? Es lässt sich danach nicht mehr laden.</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeDialogs</name>
    <message>
        <source>%1, olio nell&apos;alcool %2, ricino %3, sintetico %4, nitrometano %5</source>
        <translation>%1, Öl im Methanol %2, Rizinus %3, Synthetik %4, Nitromethan %5</translation>
    </message>
    <message>
        <source>Esiste già una ricetta «%1». Sostituirla con i valori di ora?</source>
        <translation>Es gibt schon ein Rezept „%1“. Durch die aktuellen Werte ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Sostituisci</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Sono già salvate %1 ricette, quante ne stanno. Per salvarne una nuova, eliminarne prima una con «Elimina ricetta...»; oppure salvare con il nome di una ricetta che c&apos;è già per sostituirla.</source>
        <translation>Es sind schon %1 Rezepte gespeichert, so viele wie Platz haben. Um ein neues zu speichern, zuerst eines mit „Rezept löschen...“ löschen, oder unter dem Namen eines vorhandenen Rezepts speichern, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeMenu</name>
    <message>
        <source>&amp;Ricette</source>
        <translation>&amp;Rezepte</translation>
    </message>
    <message>
        <source>Miscele salvate con un nome, da ricaricare in un attimo</source>
        <translation>Unter einem Namen gespeicherte Mischungen, im Nu wieder geladen</translation>
    </message>
    <message>
        <source>&amp;Salva come ricetta...</source>
        <translation>Als Rezept &amp;speichern...</translation>
    </message>
    <message>
        <source>Salva con un nome i cinque valori della miscela com&apos;è ora</source>
        <translation>Speichert die fünf Werte der jetzigen Mischung unter einem Namen</translation>
    </message>
    <message>
        <source>&amp;Elimina ricetta...</source>
        <translation>Rezept &amp;löschen...</translation>
    </message>
    <message>
        <source>Sceglie una ricetta salvata e la elimina</source>
        <translation>Wählt ein gespeichertes Rezept und löscht es</translation>
    </message>
    <message>
        <source>(nessuna ricetta)</source>
        <translation>(keine Rezepte)</translation>
    </message>
    <message>
        <source>Nessuna ricetta salvata: «Salva come ricetta...» ne salva una</source>
        <translation>Noch kein Rezept gespeichert: „Als Rezept speichern...“ speichert eines</translation>
    </message>
    <message>
        <source>Carica la ricetta: %1</source>
        <translation>Lädt das Rezept: %1</translation>
    </message>
    <message>
        <source>&amp;Miscele tipiche</source>
        <translation>&amp;Typische Mischungen</translation>
    </message>
    <message>
        <source>Miscele da cui partire, una per tipo di motore: si caricano come una ricetta</source>
        <translation>Mischungen zum Anfangen, eine je Motorart: Sie werden wie ein Rezept geladen</translation>
    </message>
    <message>
        <source>%1. Carica: %2</source>
        <translation>%1. Lädt: %2</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeSaveDialog</name>
    <message>
        <source>Salva come ricetta</source>
        <translation>Als Rezept speichern</translation>
    </message>
    <message>
        <source>Valori della miscela: %1.</source>
        <translation>Werte der Mischung: %1.</translation>
    </message>
    <message>
        <source>&amp;Nome della ricetta:</source>
        <translation>&amp;Name des Rezepts:</translation>
    </message>
    <message>
        <source>Il nome con cui ritrovare la miscela nel menu Ricette, al massimo %1 caratteri</source>
        <translation>Der Name, unter dem die Mischung im Menü Rezepte zu finden ist, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Salva la ricetta con questo nome</source>
        <translation>Speichert das Rezept unter diesem Namen</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chiude senza salvare</source>
        <translation>Schließt, ohne zu speichern</translation>
    </message>
</context>
<context>
    <name>velimora::Recipes</name>
    <message>
        <source>La ricetta «%1» supera i massimi ammessi ed è stata ridotta:</source>
        <translation>Das Rezept „%1“ überschreitet die zulässigen Höchstwerte und wurde gekürzt:</translation>
    </message>
    <message>
        <source>% Olio di Ricino: da %1 a %2</source>
        <translation>% Rizinusöl: von %1 auf %2</translation>
    </message>
    <message>
        <source>% Olio Sintetico: da %1 a %2</source>
        <translation>% Synthetiköl: von %1 auf %2</translation>
    </message>
    <message>
        <source>% Nitrometano: da %1 a %2</source>
        <translation>% Nitromethan: von %1 auf %2</translation>
    </message>
    <message>
        <source>Massima % di Olio ammessa: %1; massima % di Nitrometano ammessa: %2 (Opzioni, scheda «Valori»).</source>
        <translation>Höchstens zulässige % Öl: %1; höchstens zulässige % Nitromethan: %2 (Optionen, Registerkarte „Werte“).</translation>
    </message>
    <message>
        <source>Scrivere un nome per la ricetta.</source>
        <translation>Einen Namen für das Rezept eingeben.</translation>
    </message>
    <message>
        <source>Il nome contiene un carattere di controllo (una tabulazione, un a capo o simili): toglierlo.</source>
        <translation>Der Name enthält ein Steuerzeichen (einen Tabulator, einen Zeilenumbruch oder Ähnliches): bitte entfernen.</translation>
    </message>
    <message>
        <source>Il file delle impostazioni non può conservare il carattere «%1»: sostituirlo con un altro.</source>
        <translation>Die Einstellungsdatei kann das Zeichen „%1“ nicht speichern: bitte durch ein anderes ersetzen.</translation>
    </message>
    <message>
        <source>Il nome è lungo %1 caratteri: al massimo %2.</source>
        <translation>Der Name ist %1 Zeichen lang: höchstens %2.</translation>
    </message>
</context>
<context>
    <name>velimora::Report</name>
    <message>
        <source>Preparazione di ml %1 di miscela al %2 % di olio</source>
        <translation>Mischung von %1 ml Sprit mit %2 % Öl</translation>
    </message>
    <message>
        <source>%1 % Olio di Ricino</source>
        <translation>%1 % Rizinusöl</translation>
    </message>
    <message>
        <source>%1 % Olio di Sintetico</source>
        <translation>%1 % Synthetiköl</translation>
    </message>
    <message>
        <source>%1 % Nitrometano</source>
        <translation>%1 % Nitromethan</translation>
    </message>
    <message>
        <source>%1 ml di Alcool (impuro) al %2 % di Olio già incluso</source>
        <translation>%1 ml Methanol (mit schon %2 % Öl darin)</translation>
    </message>
    <message>
        <source>%1 ml di Alcool</source>
        <translation>%1 ml Methanol</translation>
    </message>
    <message>
        <source>%1 ml di Olio di Ricino</source>
        <translation>%1 ml Rizinusöl</translation>
    </message>
    <message>
        <source>%1 ml di Olio Sintetico</source>
        <translation>%1 ml Synthetiköl</translation>
    </message>
    <message>
        <source>%1 ml di Nitrometano</source>
        <translation>%1 ml Nitromethan</translation>
    </message>
    <message>
        <source>%1 g di Alcool (impuro) al %2 % di Olio già incluso</source>
        <translation>%1 g Methanol (mit schon %2 % Öl darin)</translation>
    </message>
    <message>
        <source>%1 g di Alcool</source>
        <translation>%1 g Methanol</translation>
    </message>
    <message>
        <source>%1 g di Olio di Ricino</source>
        <translation>%1 g Rizinusöl</translation>
    </message>
    <message>
        <source>%1 g di Olio Sintetico</source>
        <translation>%1 g Synthetiköl</translation>
    </message>
    <message>
        <source>%1 g di Nitrometano</source>
        <translation>%1 g Nitromethan</translation>
    </message>
    <message>
        <source>%1 g della miscela che hai</source>
        <translation>%1 g vorhandener Sprit</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Alcool</source>
        <translation>%1 g nach dem Methanol</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Olio di Ricino</source>
        <translation>%1 g nach dem Rizinusöl</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Olio Sintetico</source>
        <translation>%1 g nach dem Synthetiköl</translation>
    </message>
    <message>
        <source>%1 g dopo il Nitrometano</source>
        <translation>%1 g nach dem Nitromethan</translation>
    </message>
    <message>
        <source>%1 g dopo la miscela che hai</source>
        <translation>%1 g nach dem vorhandenen Sprit</translation>
    </message>
    <message>
        <source>Pesi (g/ml: Alcool %1, Ricino %2, Sintetico %3, Nitrometano %4)</source>
        <translation>Gewichte (g/ml: Methanol %1, Rizinus %2, Synthetik %3, Nitromethan %4)</translation>
    </message>
    <message>
        <source>%1 g di miscela: %2 g/ml, Nitrometano al %3 % in peso</source>
        <translation>%1 g Sprit: %2 g/ml, %3 % Nitromethan nach Gewicht</translation>
    </message>
    <message>
        <source>Sulla bilancia, versando tutto nello stesso recipiente tarato:</source>
        <translation>Auf der Waage, alles in denselben tarierten Behälter gegossen:</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro)</source>
        <translation>Kosten: %1 € (%2 € pro Liter)</translation>
    </message>
    <message>
        <source>Pesi: miscela impossibile con questi valori</source>
        <translation>Gewichte: Mit diesen Werten lässt sich kein Sprit mischen</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite UE del %1 % di Nitrometano in peso</source>
        <translation>ACHTUNG: über der EU-Grenze von %1 % Nitromethan nach Gewicht</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite del Regno Unito del %1 % di Nitrometano in peso</source>
        <translation>ACHTUNG: über der britischen Grenze von %1 % Nitromethan nach Gewicht</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite del %1 % di Nitrometano in peso</source>
        <translation>ACHTUNG: über der Grenze von %1 % Nitromethan nach Gewicht</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro, %3 € al gallone US)</source>
        <translation>Kosten: %1 € (%2 € pro Liter, %3 € pro US-Gallone)</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro, %3 € al gallone imperiale)</source>
        <translation>Kosten: %1 € (%2 € pro Liter, %3 € pro imperiale Gallone)</translation>
    </message>
    <message>
        <source>Preparazione di %1 %2 di miscela al %3 % di olio (%4 ml)</source>
        <translation>Mischung von %1 %2 Sprit mit %3 % Öl (%4 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool (impuro) al %3 % di Olio già incluso (%4 ml)</source>
        <translation>%1 %2 Methanol (mit schon %3 % Öl darin) (%4 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool (%3 ml)</source>
        <translation>%1 %2 Methanol (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio di Ricino (%3 ml)</source>
        <translation>%1 %2 Rizinusöl (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio Sintetico (%3 ml)</source>
        <translation>%1 %2 Synthetiköl (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Nitrometano (%3 ml)</source>
        <translation>%1 %2 Nitromethan (%3 ml)</translation>
    </message>
</context>
<context>
    <name>velimora::ResultsPanel</name>
    <message>
        <source>Pagina dei risultati</source>
        <translation>Ergebnisseite</translation>
    </message>
    <message>
        <source>Velimora è freeware  -  scrivi all&apos;autore: %1</source>
        <translation>Velimora ist Freeware  -  Mail an den Autor: %1</translation>
    </message>
</context>
<context>
    <name>velimora::Sheet</name>
    <message>
        <source>Alcool (impuro) al %1 % di Olio già incluso</source>
        <translation>Methanol (mit schon %1 % Öl darin)</translation>
    </message>
    <message>
        <source>Alcool</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>Olio di Ricino</source>
        <translation>Rizinusöl</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>Synthetiköl</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>Nitromethan</translation>
    </message>
    <message>
        <source>La miscela che hai</source>
        <translation>Vorhandener Sprit</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso</source>
        <translation>Nitromethan: %1 % nach Gewicht</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite UE: %2 %)</source>
        <translation>Nitromethan: %1 % nach Gewicht (EU-Grenze: %2 %)</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite del Regno Unito: %2 %)</source>
        <translation>Nitromethan: %1 % nach Gewicht (britische Grenze: %2 %)</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite: %2 %)</source>
        <translation>Nitromethan: %1 % nach Gewicht (Grenze: %2 %)</translation>
    </message>
    <message>
        <source>Sicurezza</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Facilmente infiammabile (H225): la fiamma del metanolo è quasi invisibile alla luce del giorno.</source>
        <translation>Leicht entzündbar (H225): Eine Methanolflamme ist bei Tageslicht fast unsichtbar.</translation>
    </message>
    <message>
        <source>Tossico se ingerito, a contatto con la pelle o se inalato (H301, H311, H331); danneggia gli organi, la vista per prima (H370).</source>
        <translation>Giftig bei Verschlucken, Hautkontakt oder Einatmen (H301, H311, H331); schädigt die Organe, zuerst die Augen (H370).</translation>
    </message>
    <message>
        <source>Miscela all&apos;aperto o con il locale ben aerato, lontano da fiamme e scintille; guanti in nitrile e occhiali.</source>
        <translation>Im Freien oder in einem gut gelüfteten Raum mischen, fern von Flammen und Funken; Nitrilhandschuhe und Schutzbrille.</translation>
    </message>
    <message>
        <source>Nitrometano: lontano da calore, urti e ammine.</source>
        <translation>Nitromethan: fern von Hitze, Stößen und Aminen halten.</translation>
    </message>
    <message>
        <source>Conserva in recipienti chiusi ed etichettati, al fresco e al buio, lontano dai bambini.</source>
        <translation>In geschlossenen, beschrifteten Behältern kühl und dunkel aufbewahren, außer Reichweite von Kindern.</translation>
    </message>
    <message>
        <source>Fonte: schede di dati di sicurezza del metanolo e dei carburanti glow (Regolamento CE 1272/2008).</source>
        <translation>Quelle: die Sicherheitsdatenblätter von Methanol und Glühzündersprit (Verordnung (EG) Nr. 1272/2008).</translation>
    </message>
    <message>
        <source>Scheda di miscelazione</source>
        <translation>Mischblatt</translation>
    </message>
    <message>
        <source>%1 ml di miscela: %2 % Olio di Ricino, %3 % Olio Sintetico, %4 % Nitrometano</source>
        <translation>%1 ml Sprit: %2 % Rizinusöl, %3 % Synthetiköl, %4 % Nitromethan</translation>
    </message>
    <message>
        <source>L&apos;Alcool comprato contiene già il %1 % di Olio</source>
        <translation>Das gekaufte Methanol enthält schon %1 % Öl</translation>
    </message>
    <message>
        <source>Versa in quest&apos;ordine nello stesso recipiente tarato, spuntando ogni dose:</source>
        <translation>In dieser Reihenfolge in denselben tarierten Behälter gießen und jede Menge abhaken:</translation>
    </message>
    <message>
        <source>Versa in quest&apos;ordine, spuntando ogni dose:</source>
        <translation>In dieser Reihenfolge eingießen und jede Menge abhaken:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>La bilancia segna</source>
        <translation>Die Waage zeigt</translation>
    </message>
    <message>
        <source>Miscela impossibile con questi valori: rivedi le percentuali.</source>
        <translation>Mit diesen Werten lässt sich kein Sprit mischen: die Prozente prüfen.</translation>
    </message>
    <message>
        <source>%1 %2 di miscela (%3 ml): %4 % Olio di Ricino, %5 % Olio Sintetico, %6 % Nitrometano</source>
        <translation>%1 %2 Sprit (%3 ml): %4 % Rizinusöl, %5 % Synthetiköl, %6 % Nitromethan</translation>
    </message>
</context>
<context>
    <name>velimora::TypicalBlends</name>
    <message>
        <source>Rodaggio</source>
        <translation>Einlaufen</translation>
    </message>
    <message>
        <source>Per le prime ore di un motore nuovo: molto ricino, poco nitro</source>
        <translation>Für die ersten Stunden eines neuen Motors: viel Rizinus, wenig Nitro</translation>
    </message>
    <message>
        <source>Aereo sport 10/18</source>
        <translation>Sportflugzeug 10/18</translation>
    </message>
    <message>
        <source>Per i motori degli aerei da volo sportivo e da scuola</source>
        <translation>Für die Motoren von Sport- und Schulflugzeugen</translation>
    </message>
    <message>
        <source>Elicottero 30/18</source>
        <translation>Hubschrauber 30/18</translation>
    </message>
    <message>
        <source>Per i motori degli elicotteri, che girano a lungo sotto carico</source>
        <translation>Für Hubschraubermotoren, die lange unter Last laufen</translation>
    </message>
    <message>
        <source>Automodello 16/10</source>
        <translation>Auto 16/10</translation>
    </message>
    <message>
        <source>Per i motori delle auto radiocomandate, quasi tutto sintetico</source>
        <translation>Für die Motoren ferngesteuerter Autos, fast nur Synthetiköl</translation>
    </message>
    <message>
        <source>FAI 80/20</source>
        <translation>FAI 80/20</translation>
    </message>
    <message>
        <source>Per le gare FAI: 80 % alcool e 20 % ricino, senza nitro</source>
        <translation>Für FAI-Wettbewerbe: 80 % Methanol und 20 % Rizinus, ohne Nitro</translation>
    </message>
    <message>
        <source>UE 16 % in peso</source>
        <translation>EU 16 % nach Gewicht</translation>
    </message>
    <message>
        <source>Il nitro più alto sotto il limite UE del 16 % in peso</source>
        <translation>Das meiste Nitro unter der EU-Grenze von 16 % nach Gewicht</translation>
    </message>
</context>
<context>
    <name>velimora::Units</name>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>gal US</source>
        <translation>US-gal</translation>
    </message>
    <message>
        <source>gal imp.</source>
        <translation>imp. gal</translation>
    </message>
    <message>
        <source>fl oz US</source>
        <translation>US-fl oz</translation>
    </message>
    <message>
        <source>fl oz imp.</source>
        <translation>imp. fl oz</translation>
    </message>
    <message>
        <source>litri</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>galloni US</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>galloni imperiali</source>
        <translation>imperiale Gallonen</translation>
    </message>
    <message>
        <source>millilitri</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>La quantità, %1 ml, non sta nel campo dei millilitri (al più %2 ml): scrivi quella da preparare.</source>
        <translation>Die Menge, %1 ml, passt nicht ins Milliliter-Feld (höchstens %2 ml): bitte die Menge zum Anmischen eingeben.</translation>
    </message>
    <message>
        <source>%1 di miscela da preparare: scrivi un numero da 0.01 a 99.99, con al più due decimali (il punto o la virgola).</source>
        <translation>%1 Sprit zum Anmischen: eine Zahl von 0,01 bis 99,99 eingeben, mit höchstens zwei Nachkommastellen (Punkt oder Komma).</translation>
    </message>
    <message>
        <source>%1 di miscela che hai: scrivi un numero da 0.01 a 99.99, con al più due decimali (il punto o la virgola).</source>
        <translation>%1 vorhandener Sprit: eine Zahl von 0,01 bis 99,99 eingeben, mit höchstens zwei Nachkommastellen (Punkt oder Komma).</translation>
    </message>
</context>
</TS>
