<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>velimora::Correction</name>
    <message>
        <source>Olio di Ricino</source>
        <translation>castor oil</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>synthetic oil</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>nitromethane</translation>
    </message>
    <message>
        <source>ml di miscela che hai: scrivi un numero intero da 1 a 99999.</source>
        <translation>ml of fuel you have: type a whole number from 1 to 99999.</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% castor oil</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% synthetic oil</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% nitromethane</translation>
    </message>
    <message>
        <source>%1 della miscela che hai: scrivi un numero da 0 a 99.9, con al più un decimale.</source>
        <translation>%1 of the fuel you have: type a number from 0 to 99.9, with one decimal at most.</translation>
    </message>
    <message>
        <source>%1 della miscela voluta: scrivi un numero intero da 0 a 99.</source>
        <translation>%1 of the fuel you want: type a whole number from 0 to 99.</translation>
    </message>
    <message>
        <source>ml da preparare: scrivi un numero intero da 1 a 99999, o lascialo vuoto per usare tutta la miscela che hai.</source>
        <translation>ml to make: type a whole number from 1 to 99999, or leave it empty to use all the fuel you have.</translation>
    </message>
    <message>
        <source>I limiti delle Opzioni hanno ridotto la miscela voluta: %1. Controlla i valori e premi di nuovo OK.</source>
        <translation>The limits in the options cut the fuel you want down: %1. Check the values and press OK again.</translation>
    </message>
    <message>
        <source>Correzione di ml %1 di miscela (%2 % Ricino, %3 % Sintetico, %4 % Nitrometano)</source>
        <translation>Correcting %1 ml of fuel (%2 % castor, %3 % synthetic, %4 % nitromethane)</translation>
    </message>
    <message>
        <source>per avere %1 % Ricino, %2 % Sintetico, %3 % Nitrometano:</source>
        <translation>to get %1 % castor, %2 % synthetic, %3 % nitromethane:</translation>
    </message>
    <message>
        <source>%1 ml della miscela che hai</source>
        <translation>%1 ml of the fuel you have</translation>
    </message>
    <message>
        <source>%1 ml della miscela che hai (non adatta alla miscela voluta: contiene %2)</source>
        <translation>%1 ml of the fuel you have (it does not suit the fuel you want: it holds %2)</translation>
    </message>
    <message>
        <source>%1 ml di Alcool da aggiungere</source>
        <translation>%1 ml of alcohol to add</translation>
    </message>
    <message>
        <source>%1 ml di Olio di Ricino da aggiungere</source>
        <translation>%1 ml of castor oil to add</translation>
    </message>
    <message>
        <source>%1 ml di Olio Sintetico da aggiungere</source>
        <translation>%1 ml of synthetic oil to add</translation>
    </message>
    <message>
        <source>%1 ml di Nitrometano da aggiungere</source>
        <translation>%1 ml of nitromethane to add</translation>
    </message>
    <message>
        <source>%1 ml di miscela in tutto</source>
        <translation>%1 ml of fuel in all</translation>
    </message>
    <message>
        <source>Nella miscela che hai Olio di Ricino, Olio Sintetico e Nitrometano insieme superano il 100 %.</source>
        <translation>In the fuel you have, castor oil, synthetic oil and nitromethane together come to more than 100 %.</translation>
    </message>
    <message>
        <source>La miscela voluta non lascia posto all&apos;Alcool: Olio di Ricino, Olio Sintetico e Nitrometano insieme devono restare sotto il 100 %.</source>
        <translation>The fuel you want leaves no room for alcohol: castor oil, synthetic oil and nitromethane together must stay below 100 %.</translation>
    </message>
    <message>
        <source>Aggiungendo non si arriva alla miscela voluta: la miscela che hai contiene %1, che la miscela voluta non ha. Scrivi i ml da preparare per usarne solo una parte.</source>
        <translation>Adding cannot get you to the fuel you want: the fuel you have holds %1, which the fuel you want has none of. Type the ml to make, to use only part of it.</translation>
    </message>
    <message>
        <source>Olio di Ricino e Olio Sintetico</source>
        <translation>castor oil and synthetic oil</translation>
    </message>
    <message>
        <source>Olio di Ricino e Nitrometano</source>
        <translation>castor oil and nitromethane</translation>
    </message>
    <message>
        <source>Olio Sintetico e Nitrometano</source>
        <translation>synthetic oil and nitromethane</translation>
    </message>
    <message>
        <source>Olio di Ricino, Olio Sintetico e Nitrometano</source>
        <translation>castor oil, synthetic oil and nitromethane</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %</source>
        <translation>castor oil to %1 %</translation>
    </message>
    <message>
        <source>Olio Sintetico al %1 %</source>
        <translation>synthetic oil to %1 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Olio Sintetico al %2 %</source>
        <translation>castor oil to %1 %, synthetic oil to %2 %</translation>
    </message>
    <message>
        <source>Nitrometano al %1 %</source>
        <translation>nitromethane to %1 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Nitrometano al %2 %</source>
        <translation>castor oil to %1 %, nitromethane to %2 %</translation>
    </message>
    <message>
        <source>Olio Sintetico al %1 %, Nitrometano al %2 %</source>
        <translation>synthetic oil to %1 %, nitromethane to %2 %</translation>
    </message>
    <message>
        <source>Olio di Ricino al %1 %, Olio Sintetico al %2 %, Nitrometano al %3 %</source>
        <translation>castor oil to %1 %, synthetic oil to %2 %, nitromethane to %3 %</translation>
    </message>
    <message>
        <source>Correzione di %1 %2 di miscela (%3 % Ricino, %4 % Sintetico, %5 % Nitrometano)</source>
        <translation>Correcting %1 %2 of fuel (%3 % castor, %4 % synthetic, %5 % nitromethane)</translation>
    </message>
    <message>
        <source>%1 %2 della miscela che hai (%3 ml)</source>
        <translation>%1 %2 of the fuel you have (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 della miscela che hai (%4 ml; non adatta alla miscela voluta: contiene %3)</source>
        <translation>%1 %2 of the fuel you have (%4 ml; it does not suit the fuel you want: it holds %3)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool da aggiungere (%3 ml)</source>
        <translation>%1 %2 of alcohol to add (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio di Ricino da aggiungere (%3 ml)</source>
        <translation>%1 %2 of castor oil to add (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio Sintetico da aggiungere (%3 ml)</source>
        <translation>%1 %2 of synthetic oil to add (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Nitrometano da aggiungere (%3 ml)</source>
        <translation>%1 %2 of nitromethane to add (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di miscela in tutto (%3 ml)</source>
        <translation>%1 %2 of fuel in all (%3 ml)</translation>
    </message>
    <message>
        <source>%1 Oppure lascialo vuoto per usare tutta la miscela che hai.</source>
        <translation>%1 Or leave it empty to use all the fuel you have.</translation>
    </message>
</context>
<context>
    <name>velimora::FuelCorrectionDialog</name>
    <message>
        <source>Correggi una miscela</source>
        <translation>Correct a fuel</translation>
    </message>
    <message>
        <source>La miscela che hai</source>
        <translation>The fuel you have</translation>
    </message>
    <message>
        <source>ml di miscela che hai</source>
        <translation>ml of fuel you have</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% castor oil</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% synthetic oil</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% nitromethane</translation>
    </message>
    <message>
        <source>Le percentuali sono</source>
        <translation>The percentages are</translation>
    </message>
    <message>
        <source>in volume</source>
        <translation>by volume</translation>
    </message>
    <message>
        <source>in peso</source>
        <translation>by weight</translation>
    </message>
    <message>
        <source>La miscela che vuoi</source>
        <translation>The fuel you want</translation>
    </message>
    <message>
        <source>ml da preparare</source>
        <translation>ml to make</translation>
    </message>
    <message>
        <source>Vuoto: tutta la miscela che hai</source>
        <translation>Empty: all the fuel you have</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>% Olio di Ricino della miscela che hai</source>
        <translation>% castor oil of the fuel you have</translation>
    </message>
    <message>
        <source>% Olio Sintetico della miscela che hai</source>
        <translation>% synthetic oil of the fuel you have</translation>
    </message>
    <message>
        <source>% Nitrometano della miscela che hai</source>
        <translation>% nitromethane of the fuel you have</translation>
    </message>
    <message>
        <source>Le percentuali della miscela che hai sono</source>
        <translation>The percentages of the fuel you have are</translation>
    </message>
    <message>
        <source>% Olio di Ricino della miscela voluta</source>
        <translation>% castor oil of the fuel you want</translation>
    </message>
    <message>
        <source>% Olio Sintetico della miscela voluta</source>
        <translation>% synthetic oil of the fuel you want</translation>
    </message>
    <message>
        <source>% Nitrometano della miscela voluta</source>
        <translation>% nitromethane of the fuel you want</translation>
    </message>
    <message>
        <source>Quanti ml della miscela hai: da 1 a 99999</source>
        <translation>How many ml of the fuel you have: 1 to 99999</translation>
    </message>
    <message>
        <source>% di Olio di Ricino della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% castor oil of the fuel you have, as on the label (one decimal)</translation>
    </message>
    <message>
        <source>% di Olio Sintetico della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% synthetic oil of the fuel you have, as on the label (one decimal)</translation>
    </message>
    <message>
        <source>% di Nitrometano della miscela che hai, come sull&apos;etichetta (un decimale)</source>
        <translation>% nitromethane of the fuel you have, as on the label (one decimal)</translation>
    </message>
    <message>
        <source>Come l&apos;etichetta dà le percentuali: in volume, o in peso (convertite con le densità delle Opzioni)</source>
        <translation>How the label gives the percentages: by volume, or by weight (converted with the densities in the options)</translation>
    </message>
    <message>
        <source>% di Olio di Ricino che vuoi nella miscela</source>
        <translation>% castor oil you want in the fuel</translation>
    </message>
    <message>
        <source>% di Olio Sintetico che vuoi nella miscela</source>
        <translation>% synthetic oil you want in the fuel</translation>
    </message>
    <message>
        <source>% di Nitrometano che vuoi nella miscela</source>
        <translation>% nitromethane you want in the fuel</translation>
    </message>
    <message>
        <source>Quanti ml di miscela preparare; vuoto per usare tutta la miscela che hai</source>
        <translation>How many ml of fuel to make; empty to use all the fuel you have</translation>
    </message>
    <message>
        <source>Scrive la correzione nella pagina dei risultati</source>
        <translation>Writes the correction on the results page</translation>
    </message>
    <message>
        <source>Chiude senza scrivere nulla</source>
        <translation>Closes without writing anything</translation>
    </message>
    <message>
        <source>litri di miscela che hai</source>
        <translation>litres of fuel you have</translation>
    </message>
    <message>
        <source>galloni US di miscela che hai</source>
        <translation>US gallons of fuel you have</translation>
    </message>
    <message>
        <source>galloni imperiali di miscela che hai</source>
        <translation>Imperial gallons of fuel you have</translation>
    </message>
    <message>
        <source>Quanti litri della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>How many litres of the fuel you have: 0.01 to 99.99, with two decimals at most</translation>
    </message>
    <message>
        <source>Quanti galloni US della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>How many US gallons of the fuel you have: 0.01 to 99.99, with two decimals at most</translation>
    </message>
    <message>
        <source>Quanti galloni imperiali della miscela hai: da 0.01 a 99.99, con al più due decimali</source>
        <translation>How many Imperial gallons of the fuel you have: 0.01 to 99.99, with two decimals at most</translation>
    </message>
    <message>
        <source>litri da preparare</source>
        <translation>litres to make</translation>
    </message>
    <message>
        <source>galloni US da preparare</source>
        <translation>US gallons to make</translation>
    </message>
    <message>
        <source>galloni imperiali da preparare</source>
        <translation>Imperial gallons to make</translation>
    </message>
    <message>
        <source>Quanti litri di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>How many litres of fuel to make, 0.01 to 99.99; empty to use all the fuel you have</translation>
    </message>
    <message>
        <source>Quanti galloni US di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>How many US gallons of fuel to make, 0.01 to 99.99; empty to use all the fuel you have</translation>
    </message>
    <message>
        <source>Quanti galloni imperiali di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la miscela che hai</source>
        <translation>How many Imperial gallons of fuel to make, 0.01 to 99.99; empty to use all the fuel you have</translation>
    </message>
</context>
<context>
    <name>velimora::GuideWindow</name>
    <message>
        <source>Guida di Velimora</source>
        <translation>Velimora guide</translation>
    </message>
    <message>
        <source>&amp;Sezioni:</source>
        <translation>&amp;Sections:</translation>
    </message>
    <message>
        <source>Le sezioni della guida: scegline una per leggerla</source>
        <translation>The guide&apos;s sections: choose one to read it</translation>
    </message>
    <message>
        <source>&amp;Testo:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>La guida, con un esempio per sezione</source>
        <translation>The guide, with an example in each section</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiude la guida</source>
        <translation>Closes the guide</translation>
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
        <translation>FREEWARE - For every builder and flyer of model aircraft 

The program works out how many millilitres of each component to pour
to make a given quantity of fuel for model engines.

The fields:


 - ml of fuel to make: how much finished fuel you want, in millilitres.
 - % oil already in the alcohol: the alcohol you buy is seldom pure, so
                            type the percentage of oil it already holds.
                            It is taken off the oil you ask for in the
                            fields below. For example: 1000 ml of fuel
                            with 10% castor oil and 5% synthetic oil. If
                            the alcohol you use holds 2% oil, the program
                            brings the castor oil down to 9% and the
                            synthetic oil to 4%. The result is a fuel with
                            15% oil in all.
 - % castor oil: percentage of castor oil to add to the fuel
 - % synthetic oil: percentage of synthetic oil to add to the fuel
 - % nitromethane: percentage of nitromethane to add to the fuel


 The formula for a fuel without nitromethane. To add nitromethane,
 work the oils out on the whole fuel less the percentage of
 nitromethane.

ml of alcohol:       (Final fuel * (100 - (% Castor +
                        % Synthetic)))/% Alcohol
ml of oil in all:    Final fuel - ml of alcohol
ml of castor oil:    (% Castor * ml of oil in all)/
                        (% Castor + % Synthetic)
ml of synthetic oil: (% Synthetic * ml of oil in all)/
                        (% Castor + % Synthetic)

</translation>
    </message>
    <message>
        <source>Scrivi all&apos;autore di Velimora</source>
        <translation>Write to the author of Velimora</translation>
    </message>
    <message>
        <source>Velimora - di %1 - %2</source>
        <translation>Velimora - by %1 - %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © %1
Anni di sviluppo: %2</source>
        <translation>Copyright © %1
Years of development: %2</translation>
    </message>
    <message>
        <source>Velimora - Help</source>
        <translation>Velimora - Help</translation>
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
        <translation>Components</translation>
    </message>
    <message>
        <source>Grafico delle %</source>
        <translation>Mix chart</translation>
    </message>
    <message>
        <source>ml miscela da preparare</source>
        <translation>ml of fuel to make</translation>
    </message>
    <message>
        <source>% di olio già presente nell&apos;alcool</source>
        <translation>% oil already in the alcohol</translation>
    </message>
    <message>
        <source>% Olio di Ricino</source>
        <translation>% castor oil</translation>
    </message>
    <message>
        <source>% Olio Sintetico</source>
        <translation>% synthetic oil</translation>
    </message>
    <message>
        <source>% Nitrometano</source>
        <translation>% nitromethane</translation>
    </message>
    <message>
        <source>Soluzione Madre di Alcool</source>
        <translation>Millilitres of fuel to make</translation>
    </message>
    <message>
        <source>% Olio soluto nella Soluzione Madre</source>
        <translation>% oil already dissolved in the alcohol</translation>
    </message>
    <message>
        <source>% Soluto Olio Ricino</source>
        <translation>% castor oil in the fuel</translation>
    </message>
    <message>
        <source>% Soluto Olio Sintentico</source>
        <translation>% synthetic oil in the fuel</translation>
    </message>
    <message>
        <source>% Soluto Nitrometano</source>
        <translation>% nitromethane in the fuel</translation>
    </message>
    <message>
        <source>litri di miscela da preparare</source>
        <translation>litres of fuel to make</translation>
    </message>
    <message>
        <source>galloni US di miscela da preparare</source>
        <translation>US gallons of fuel to make</translation>
    </message>
    <message>
        <source>galloni imperiali di miscela da preparare</source>
        <translation>Imperial gallons of fuel to make</translation>
    </message>
</context>
<context>
    <name>velimora::LanguageSwitcher</name>
    <message>
        <source>Italiano</source>
        <comment>The name of the language you translate into, in that language</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>velimora::MainWindow</name>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Esci da Velimora</source>
        <translation>Exit Velimora</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Calcola</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Prepara una miscela</source>
        <translation>Work out a fuel mix</translation>
    </message>
    <message>
        <source>Pulisci</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Svuota la pagina dei risultati</source>
        <translation>Empty the results page</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>&amp;Stampa...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Stampa la lista</source>
        <translation>Print the results</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Parametrizza i dati di calcolo</source>
        <translation>Set the calculation options</translation>
    </message>
    <message>
        <source>Informazioni su Velimora</source>
        <translation>About Velimora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Correggi una miscela...</source>
        <translation>Correct a fuel...</translation>
    </message>
    <message>
        <source>Co&amp;rreggi una miscela...</source>
        <translation>Co&amp;rrect a fuel...</translation>
    </message>
    <message>
        <source>Corregge una miscela che hai già: cosa aggiungere per avere quella che vuoi</source>
        <translation>Corrects a fuel you already have: what to add to get the one you want</translation>
    </message>
    <message>
        <source>&amp;Guida di Velimora</source>
        <translation>Velimora &amp;guide</translation>
    </message>
    <message>
        <source>Come si usa Velimora, sezione per sezione, con esempi</source>
        <translation>How to use Velimora, section by section, with examples</translation>
    </message>
    <message>
        <source>Sc&amp;heda di miscelazione...</source>
        <translation>&amp;Mixing sheet...</translation>
    </message>
    <message>
        <source>Una scheda da tenere sul banco, con le dosi da spuntare e le norme di sicurezza: da stampare o salvare in PDF</source>
        <translation>A sheet to keep on the bench, with the amounts to tick off and the safety rules: to print or save as a PDF</translation>
    </message>
    <message>
        <source>Cop&amp;ia il rapporto</source>
        <translation>C&amp;opy report</translation>
    </message>
    <message>
        <source>Copia negli appunti tutta la pagina dei risultati</source>
        <translation>Copies the whole results page to the clipboard</translation>
    </message>
    <message>
        <source>Copia per un &amp;forum</source>
        <translation>Copy for a &amp;forum</translation>
    </message>
    <message>
        <source>Copia la pagina tra [code] e [/code]: in un forum le colonne restano allineate</source>
        <translation>Copies the page between [code] and [/code]: on a forum the columns stay aligned</translation>
    </message>
    <message>
        <source>Scheda salvata in %1</source>
        <translation>Sheet saved in %1</translation>
    </message>
    <message>
        <source>La pagina dei risultati è vuota: niente da copiare</source>
        <translation>The results page is empty: nothing to copy</translation>
    </message>
    <message>
        <source>Rapporto copiato negli appunti</source>
        <translation>Report copied to the clipboard</translation>
    </message>
    <message>
        <source>Rapporto copiato negli appunti tra [code] e [/code], per un forum</source>
        <translation>Report copied to the clipboard between [code] and [/code], for a forum</translation>
    </message>
</context>
<context>
    <name>velimora::MixingSheetPreview</name>
    <message>
        <source>Scheda di miscelazione</source>
        <translation>Mixing sheet</translation>
    </message>
    <message>
        <source>&amp;Stampa...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Stampa la scheda su una stampante</source>
        <translation>Prints the sheet on a printer</translation>
    </message>
    <message>
        <source>Salva come &amp;PDF...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <source>Salva la scheda in un file PDF: non serve una stampante</source>
        <translation>Saves the sheet in a PDF file: no printer needed</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiude l&apos;anteprima senza stampare</source>
        <translation>Closes the preview without printing</translation>
    </message>
    <message>
        <source>Salva la scheda come PDF</source>
        <translation>Save the sheet as a PDF</translation>
    </message>
    <message>
        <source>File PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velimora::OptionsDialog</name>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Salva i dati in uscita</source>
        <translation>Save the data on exit</translation>
    </message>
    <message>
        <source>Aggiungi alla lista</source>
        <translation>Append to the results</translation>
    </message>
    <message>
        <source>La lingua dei menu, dei messaggi e del rapporto</source>
        <translation>The language of the menus, the messages and the report</translation>
    </message>
    <message>
        <source>Massima % di Olio ammessa</source>
        <translation>Highest % of oil allowed</translation>
    </message>
    <message>
        <source>Massima % di Nitrometano ammessa</source>
        <translation>Highest % of nitromethane allowed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Applica</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>Densità in g/ml a 20 °C e prezzi al litro</source>
        <translation>Densities in g/ml at 20 °C and prices per litre</translation>
    </message>
    <message>
        <source>Alcool</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Olio di Ricino</source>
        <translation>Castor oil</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>Synthetic oil</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>Nitromethane</translation>
    </message>
    <message>
        <source>Densità dell&apos;Alcool in g/ml</source>
        <translation>Density of the alcohol in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio di Ricino in g/ml</source>
        <translation>Density of the castor oil in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio Sintetico in g/ml</source>
        <translation>Density of the synthetic oil in g/ml</translation>
    </message>
    <message>
        <source>Densità del Nitrometano in g/ml</source>
        <translation>Density of the nitromethane in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Alcool (metanolo) a 20 °C, in g/ml</source>
        <translation>Density of the alcohol (methanol) at 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio di Ricino a 20 °C, in g/ml</source>
        <translation>Density of the castor oil at 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Densità dell&apos;Olio Sintetico a 20 °C, in g/ml: quella della sua scheda tecnica</source>
        <translation>Density of the synthetic oil at 20 °C, in g/ml: the one on its data sheet</translation>
    </message>
    <message>
        <source>Densità del Nitrometano a 20 °C, in g/ml</source>
        <translation>Density of the nitromethane at 20 °C, in g/ml</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Alcool in € al litro</source>
        <translation>Price of the alcohol in € per litre</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Olio di Ricino in € al litro</source>
        <translation>Price of the castor oil in € per litre</translation>
    </message>
    <message>
        <source>Prezzo dell&apos;Olio Sintetico in € al litro</source>
        <translation>Price of the synthetic oil in € per litre</translation>
    </message>
    <message>
        <source>Prezzo del Nitrometano in € al litro</source>
        <translation>Price of the nitromethane in € per litre</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Alcool, in €; 0 se non conta</source>
        <translation>What a litre of alcohol costs, in €; 0 to leave it out</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Olio di Ricino, in €; 0 se non conta</source>
        <translation>What a litre of castor oil costs, in €; 0 to leave it out</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Olio Sintetico, in €; 0 se non conta</source>
        <translation>What a litre of synthetic oil costs, in €; 0 to leave it out</translation>
    </message>
    <message>
        <source>Quanto costa un litro di Nitrometano, in €; 0 se non conta</source>
        <translation>What a litre of nitromethane costs, in €; 0 to leave it out</translation>
    </message>
    <message>
        <source>€ al litro</source>
        <translation>€ per litre</translation>
    </message>
    <message>
        <source>Aggiungi i pesi al rapporto</source>
        <translation>Add the weights to the report</translation>
    </message>
    <message>
        <source>Dopo il rapporto di &quot;Calcola&quot;: i grammi da pesare, le letture della bilancia, il Nitrometano in peso e il costo</source>
        <translation>After the report of &quot;Calculate&quot;: the grams to weigh, the scale readings, the nitromethane by weight and the cost</translation>
    </message>
    <message>
        <source>Massima % di Nitrometano in peso</source>
        <translation>Highest % of nitromethane by weight</translation>
    </message>
    <message>
        <source>Il limite di legge del Nitrometano in peso (16 % nell&apos;Unione Europea); 0 non controlla</source>
        <translation>The legal limit of nitromethane by weight (16 % in the European Union); 0 checks nothing</translation>
    </message>
    <message>
        <source>%1: la densità deve essere un numero maggiore di 0, in g/ml (per esempio 0.7918).</source>
        <translation>%1: the density must be a number above 0, in g/ml (for example 0.7918).</translation>
    </message>
    <message>
        <source>%1: il prezzo deve essere un numero da 0 in su, in € al litro.</source>
        <translation>%1: the price must be a number of 0 or more, in € per litre.</translation>
    </message>
    <message>
        <source>%1: la densità deve essere tra %2 e %3 g/ml.</source>
        <translation>%1: the density must be between %2 and %3 g/ml.</translation>
    </message>
    <message>
        <source>%1: il prezzo deve essere 0 o tra %2 e %3 € al litro.</source>
        <translation>%1: the price must be 0 or between %2 and %3 € per litre.</translation>
    </message>
    <message>
        <source>Limite di le&amp;gge</source>
        <translation>Le&amp;gal limit</translation>
    </message>
    <message>
        <source>UE: %1 % in peso</source>
        <translation>EU: %1 % by weight</translation>
    </message>
    <message>
        <source>Regno Unito: %1 % in peso</source>
        <translation>United Kingdom: %1 % by weight</translation>
    </message>
    <message>
        <source>Altro: la cifra qui sotto</source>
        <translation>Other: the figure below</translation>
    </message>
    <message>
        <source>Di chi è il limite del Nitrometano in peso che il rapporto e la scheda controllano</source>
        <translation>Whose limit on nitromethane by weight the report and the sheet check</translation>
    </message>
    <message>
        <source>.</source>
        <comment>The decimal separator the density and price fields show (either . or ,); the report keeps the point</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Unità di misura</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>millilitri</source>
        <translation>millilitres</translation>
    </message>
    <message>
        <source>litri</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>galloni US e once fluide US</source>
        <translation>US gallons and US fluid ounces</translation>
    </message>
    <message>
        <source>galloni imperiali e once fluide imperiali</source>
        <translation>Imperial gallons and Imperial fluid ounces</translation>
    </message>
    <message>
        <source>In che unità scrivi la quantità da preparare e leggi il rapporto; le ricette restano in millilitri</source>
        <translation>The units you type the quantity to make in and read the report in; recipes stay in millilitres</translation>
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
        <translation>Mix chart: castor oil %1 %, synthetic oil %2 %, nitromethane %3 %</translation>
    </message>
    <message>
        <source>ml %1 di Olio totale</source>
        <translation>%1 % total oil</translation>
    </message>
    <message>
        <source>%1 - Nitrometano %2 % in peso - oltre il %3 %</source>
        <translation>%1 - nitromethane %2 % by weight - over %3 %</translation>
    </message>
    <message>
        <source>%1 - Nitrometano %2 % in peso</source>
        <translation>%1 - nitromethane %2 % by weight</translation>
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
        <translation>Delete recipe</translation>
    </message>
    <message>
        <source>&amp;Ricetta da eliminare:</source>
        <translation>&amp;Recipe to delete:</translation>
    </message>
    <message>
        <source>Le ricette salvate: scegliere quella da eliminare</source>
        <translation>The saved recipes: choose the one to delete</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Elimina la ricetta scelta, dopo una conferma</source>
        <translation>Deletes the chosen recipe, once you confirm</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chiude senza eliminare</source>
        <translation>Closes without deleting</translation>
    </message>
    <message>
        <source>Eliminare la ricetta «%1»? Non si potrà più caricarla.</source>
        <translation>Delete the recipe “%1”? It cannot be loaded again afterwards.</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeDialogs</name>
    <message>
        <source>%1, olio nell&apos;alcool %2, ricino %3, sintetico %4, nitrometano %5</source>
        <translation>%1, oil in the alcohol %2, castor %3, synthetic %4, nitromethane %5</translation>
    </message>
    <message>
        <source>Esiste già una ricetta «%1». Sostituirla con i valori di ora?</source>
        <translation>There is already a recipe “%1”. Replace it with the values shown now?</translation>
    </message>
    <message>
        <source>&amp;Sostituisci</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Sono già salvate %1 ricette, quante ne stanno. Per salvarne una nuova, eliminarne prima una con «Elimina ricetta...»; oppure salvare con il nome di una ricetta che c&apos;è già per sostituirla.</source>
        <translation>%1 recipes are saved already, as many as there is room for. To save a new one, first delete one with “Delete recipe...”, or save under the name of a recipe you have to replace it.</translation>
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
        <translation>&amp;Recipes</translation>
    </message>
    <message>
        <source>Miscele salvate con un nome, da ricaricare in un attimo</source>
        <translation>Mixes saved under a name, to load again in a moment</translation>
    </message>
    <message>
        <source>&amp;Salva come ricetta...</source>
        <translation>&amp;Save as recipe...</translation>
    </message>
    <message>
        <source>Salva con un nome i cinque valori della miscela com&apos;è ora</source>
        <translation>Saves the five values of the mix as it is now, under a name</translation>
    </message>
    <message>
        <source>&amp;Elimina ricetta...</source>
        <translation>&amp;Delete recipe...</translation>
    </message>
    <message>
        <source>Sceglie una ricetta salvata e la elimina</source>
        <translation>Chooses a saved recipe and deletes it</translation>
    </message>
    <message>
        <source>(nessuna ricetta)</source>
        <translation>(no recipes)</translation>
    </message>
    <message>
        <source>Nessuna ricetta salvata: «Salva come ricetta...» ne salva una</source>
        <translation>No recipe saved yet: “Save as recipe...” saves one</translation>
    </message>
    <message>
        <source>Carica la ricetta: %1</source>
        <translation>Loads the recipe: %1</translation>
    </message>
    <message>
        <source>&amp;Miscele tipiche</source>
        <translation>&amp;Typical blends</translation>
    </message>
    <message>
        <source>Miscele da cui partire, una per tipo di motore: si caricano come una ricetta</source>
        <translation>Blends to start from, one for each kind of engine: they load as a recipe does</translation>
    </message>
    <message>
        <source>%1. Carica: %2</source>
        <translation>%1. Loads: %2</translation>
    </message>
</context>
<context>
    <name>velimora::RecipeSaveDialog</name>
    <message>
        <source>Salva come ricetta</source>
        <translation>Save as recipe</translation>
    </message>
    <message>
        <source>Valori della miscela: %1.</source>
        <translation>Values of the mix: %1.</translation>
    </message>
    <message>
        <source>&amp;Nome della ricetta:</source>
        <translation>Recipe &amp;name:</translation>
    </message>
    <message>
        <source>Il nome con cui ritrovare la miscela nel menu Ricette, al massimo %1 caratteri</source>
        <translation>The name to find the mix by in the Recipes menu, %1 characters at most</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva la ricetta con questo nome</source>
        <translation>Saves the recipe under this name</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chiude senza salvare</source>
        <translation>Closes without saving</translation>
    </message>
</context>
<context>
    <name>velimora::Recipes</name>
    <message>
        <source>La ricetta «%1» supera i massimi ammessi ed è stata ridotta:</source>
        <translation>The recipe “%1” goes beyond the maxima allowed and was cut down:</translation>
    </message>
    <message>
        <source>% Olio di Ricino: da %1 a %2</source>
        <translation>% castor oil: from %1 to %2</translation>
    </message>
    <message>
        <source>% Olio Sintetico: da %1 a %2</source>
        <translation>% synthetic oil: from %1 to %2</translation>
    </message>
    <message>
        <source>% Nitrometano: da %1 a %2</source>
        <translation>% nitromethane: from %1 to %2</translation>
    </message>
    <message>
        <source>Massima % di Olio ammessa: %1; massima % di Nitrometano ammessa: %2 (Opzioni, scheda «Valori»).</source>
        <translation>Highest % of oil allowed: %1; highest % of nitromethane allowed: %2 (Options, “Values” tab).</translation>
    </message>
    <message>
        <source>Scrivere un nome per la ricetta.</source>
        <translation>Type a name for the recipe.</translation>
    </message>
    <message>
        <source>Il nome contiene un carattere di controllo (una tabulazione, un a capo o simili): toglierlo.</source>
        <translation>The name holds a control character (a tab, a line break or the like): take it out.</translation>
    </message>
    <message>
        <source>Il file delle impostazioni non può conservare il carattere «%1»: sostituirlo con un altro.</source>
        <translation>The settings file cannot keep the character “%1”: use another one.</translation>
    </message>
    <message>
        <source>Il nome è lungo %1 caratteri: al massimo %2.</source>
        <translation>The name is %1 characters long: %2 at the most.</translation>
    </message>
</context>
<context>
    <name>velimora::Report</name>
    <message>
        <source>Preparazione di ml %1 di miscela al %2 % di olio</source>
        <translation>Mixing %1 ml of fuel with %2 % oil</translation>
    </message>
    <message>
        <source>%1 % Olio di Ricino</source>
        <translation>%1 % castor oil</translation>
    </message>
    <message>
        <source>%1 % Olio di Sintetico</source>
        <translation>%1 % synthetic oil</translation>
    </message>
    <message>
        <source>%1 % Nitrometano</source>
        <translation>%1 % nitromethane</translation>
    </message>
    <message>
        <source>%1 ml di Alcool (impuro) al %2 % di Olio già incluso</source>
        <translation>%1 ml of alcohol (with %2 % oil already in it)</translation>
    </message>
    <message>
        <source>%1 ml di Alcool</source>
        <translation>%1 ml of alcohol</translation>
    </message>
    <message>
        <source>%1 ml di Olio di Ricino</source>
        <translation>%1 ml of castor oil</translation>
    </message>
    <message>
        <source>%1 ml di Olio Sintetico</source>
        <translation>%1 ml of synthetic oil</translation>
    </message>
    <message>
        <source>%1 ml di Nitrometano</source>
        <translation>%1 ml of nitromethane</translation>
    </message>
    <message>
        <source>%1 g di Alcool (impuro) al %2 % di Olio già incluso</source>
        <translation>%1 g of alcohol (with %2 % oil already in it)</translation>
    </message>
    <message>
        <source>%1 g di Alcool</source>
        <translation>%1 g of alcohol</translation>
    </message>
    <message>
        <source>%1 g di Olio di Ricino</source>
        <translation>%1 g of castor oil</translation>
    </message>
    <message>
        <source>%1 g di Olio Sintetico</source>
        <translation>%1 g of synthetic oil</translation>
    </message>
    <message>
        <source>%1 g di Nitrometano</source>
        <translation>%1 g of nitromethane</translation>
    </message>
    <message>
        <source>%1 g della miscela che hai</source>
        <translation>%1 g of the fuel you have</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Alcool</source>
        <translation>%1 g after the alcohol</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Olio di Ricino</source>
        <translation>%1 g after the castor oil</translation>
    </message>
    <message>
        <source>%1 g dopo l&apos;Olio Sintetico</source>
        <translation>%1 g after the synthetic oil</translation>
    </message>
    <message>
        <source>%1 g dopo il Nitrometano</source>
        <translation>%1 g after the nitromethane</translation>
    </message>
    <message>
        <source>%1 g dopo la miscela che hai</source>
        <translation>%1 g after the fuel you have</translation>
    </message>
    <message>
        <source>Pesi (g/ml: Alcool %1, Ricino %2, Sintetico %3, Nitrometano %4)</source>
        <translation>Weights (g/ml: alcohol %1, castor %2, synthetic %3, nitromethane %4)</translation>
    </message>
    <message>
        <source>%1 g di miscela: %2 g/ml, Nitrometano al %3 % in peso</source>
        <translation>%1 g of fuel: %2 g/ml, %3 % nitromethane by weight</translation>
    </message>
    <message>
        <source>Sulla bilancia, versando tutto nello stesso recipiente tarato:</source>
        <translation>On the scale, pouring everything into the same tared jug:</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro)</source>
        <translation>Cost: %1 € (%2 € per litre)</translation>
    </message>
    <message>
        <source>Pesi: miscela impossibile con questi valori</source>
        <translation>Weights: no such fuel can be mixed from these values</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite UE del %1 % di Nitrometano in peso</source>
        <translation>WARNING: over the EU limit of %1 % nitromethane by weight</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite del Regno Unito del %1 % di Nitrometano in peso</source>
        <translation>WARNING: over the United Kingdom limit of %1 % nitromethane by weight</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre il limite del %1 % di Nitrometano in peso</source>
        <translation>WARNING: over the limit of %1 % nitromethane by weight</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro, %3 € al gallone US)</source>
        <translation>Cost: %1 € (%2 € per litre, %3 € per US gallon)</translation>
    </message>
    <message>
        <source>Costo: %1 € (%2 € al litro, %3 € al gallone imperiale)</source>
        <translation>Cost: %1 € (%2 € per litre, %3 € per Imperial gallon)</translation>
    </message>
    <message>
        <source>Preparazione di %1 %2 di miscela al %3 % di olio (%4 ml)</source>
        <translation>Mixing %1 %2 of fuel with %3 % oil (%4 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool (impuro) al %3 % di Olio già incluso (%4 ml)</source>
        <translation>%1 %2 of alcohol (with %3 % oil already in it) (%4 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Alcool (%3 ml)</source>
        <translation>%1 %2 of alcohol (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio di Ricino (%3 ml)</source>
        <translation>%1 %2 of castor oil (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Olio Sintetico (%3 ml)</source>
        <translation>%1 %2 of synthetic oil (%3 ml)</translation>
    </message>
    <message>
        <source>%1 %2 di Nitrometano (%3 ml)</source>
        <translation>%1 %2 of nitromethane (%3 ml)</translation>
    </message>
</context>
<context>
    <name>velimora::ResultsPanel</name>
    <message>
        <source>Pagina dei risultati</source>
        <translation>Results page</translation>
    </message>
    <message>
        <source>Velimora è freeware  -  scrivi all&apos;autore: %1</source>
        <translation>Velimora is freeware  -  write to the author: %1</translation>
    </message>
</context>
<context>
    <name>velimora::Sheet</name>
    <message>
        <source>Alcool (impuro) al %1 % di Olio già incluso</source>
        <translation>Alcohol (with %1 % oil already in it)</translation>
    </message>
    <message>
        <source>Alcool</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Olio di Ricino</source>
        <translation>Castor oil</translation>
    </message>
    <message>
        <source>Olio Sintetico</source>
        <translation>Synthetic oil</translation>
    </message>
    <message>
        <source>Nitrometano</source>
        <translation>Nitromethane</translation>
    </message>
    <message>
        <source>La miscela che hai</source>
        <translation>The fuel you have</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso</source>
        <translation>Nitromethane: %1 % by weight</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite UE: %2 %)</source>
        <translation>Nitromethane: %1 % by weight (EU limit: %2 %)</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite del Regno Unito: %2 %)</source>
        <translation>Nitromethane: %1 % by weight (United Kingdom limit: %2 %)</translation>
    </message>
    <message>
        <source>Nitrometano: %1 % in peso (limite: %2 %)</source>
        <translation>Nitromethane: %1 % by weight (limit: %2 %)</translation>
    </message>
    <message>
        <source>Sicurezza</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Facilmente infiammabile (H225): la fiamma del metanolo è quasi invisibile alla luce del giorno.</source>
        <translation>Highly flammable (H225): a methanol flame is almost invisible in daylight.</translation>
    </message>
    <message>
        <source>Tossico se ingerito, a contatto con la pelle o se inalato (H301, H311, H331); danneggia gli organi, la vista per prima (H370).</source>
        <translation>Toxic if swallowed, in contact with skin or if inhaled (H301, H311, H331); damages organs, the eyes first (H370).</translation>
    </message>
    <message>
        <source>Miscela all&apos;aperto o con il locale ben aerato, lontano da fiamme e scintille; guanti in nitrile e occhiali.</source>
        <translation>Mix outdoors or in a well-ventilated room, away from flames and sparks; nitrile gloves and goggles.</translation>
    </message>
    <message>
        <source>Nitrometano: lontano da calore, urti e ammine.</source>
        <translation>Nitromethane: keep it from heat, shocks and amines.</translation>
    </message>
    <message>
        <source>Conserva in recipienti chiusi ed etichettati, al fresco e al buio, lontano dai bambini.</source>
        <translation>Store in closed, labelled containers, cool and dark, out of the reach of children.</translation>
    </message>
    <message>
        <source>Fonte: schede di dati di sicurezza del metanolo e dei carburanti glow (Regolamento CE 1272/2008).</source>
        <translation>Source: the safety data sheets of methanol and of glow fuels (Regulation (EC) No 1272/2008).</translation>
    </message>
    <message>
        <source>Scheda di miscelazione</source>
        <translation>Mixing sheet</translation>
    </message>
    <message>
        <source>%1 ml di miscela: %2 % Olio di Ricino, %3 % Olio Sintetico, %4 % Nitrometano</source>
        <translation>%1 ml of fuel: %2 % castor oil, %3 % synthetic oil, %4 % nitromethane</translation>
    </message>
    <message>
        <source>L&apos;Alcool comprato contiene già il %1 % di Olio</source>
        <translation>The alcohol as bought already holds %1 % oil</translation>
    </message>
    <message>
        <source>Versa in quest&apos;ordine nello stesso recipiente tarato, spuntando ogni dose:</source>
        <translation>Pour in this order into the same tared jug, ticking off each amount:</translation>
    </message>
    <message>
        <source>Versa in quest&apos;ordine, spuntando ogni dose:</source>
        <translation>Pour in this order, ticking off each amount:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>La bilancia segna</source>
        <translation>The scale reads</translation>
    </message>
    <message>
        <source>Miscela impossibile con questi valori: rivedi le percentuali.</source>
        <translation>No such fuel can be mixed from these values: check the percentages.</translation>
    </message>
    <message>
        <source>%1 %2 di miscela (%3 ml): %4 % Olio di Ricino, %5 % Olio Sintetico, %6 % Nitrometano</source>
        <translation>%1 %2 of fuel (%3 ml): %4 % castor oil, %5 % synthetic oil, %6 % nitromethane</translation>
    </message>
</context>
<context>
    <name>velimora::TypicalBlends</name>
    <message>
        <source>Rodaggio</source>
        <translation>Break-in</translation>
    </message>
    <message>
        <source>Per le prime ore di un motore nuovo: molto ricino, poco nitro</source>
        <translation>For the first hours of a new engine: much castor oil, little nitro</translation>
    </message>
    <message>
        <source>Aereo sport 10/18</source>
        <translation>Sport aeroplane 10/18</translation>
    </message>
    <message>
        <source>Per i motori degli aerei da volo sportivo e da scuola</source>
        <translation>For the engines of sport and trainer aeroplanes</translation>
    </message>
    <message>
        <source>Elicottero 30/18</source>
        <translation>Helicopter 30/18</translation>
    </message>
    <message>
        <source>Per i motori degli elicotteri, che girano a lungo sotto carico</source>
        <translation>For helicopter engines, which run long under load</translation>
    </message>
    <message>
        <source>Automodello 16/10</source>
        <translation>Car 16/10</translation>
    </message>
    <message>
        <source>Per i motori delle auto radiocomandate, quasi tutto sintetico</source>
        <translation>For the engines of radio-controlled cars, nearly all synthetic oil</translation>
    </message>
    <message>
        <source>FAI 80/20</source>
        <translation>FAI 80/20</translation>
    </message>
    <message>
        <source>Per le gare FAI: 80 % alcool e 20 % ricino, senza nitro</source>
        <translation>For FAI contests: 80 % alcohol and 20 % castor oil, no nitro</translation>
    </message>
    <message>
        <source>UE 16 % in peso</source>
        <translation>EU 16 % by weight</translation>
    </message>
    <message>
        <source>Il nitro più alto sotto il limite UE del 16 % in peso</source>
        <translation>The most nitro under the EU&apos;s limit of 16 % by weight</translation>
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
        <translation>US gal</translation>
    </message>
    <message>
        <source>gal imp.</source>
        <translation>Imp gal</translation>
    </message>
    <message>
        <source>fl oz US</source>
        <translation>US fl oz</translation>
    </message>
    <message>
        <source>fl oz imp.</source>
        <translation>Imp fl oz</translation>
    </message>
    <message>
        <source>litri</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>galloni US</source>
        <translation>US gallons</translation>
    </message>
    <message>
        <source>galloni imperiali</source>
        <translation>Imperial gallons</translation>
    </message>
    <message>
        <source>millilitri</source>
        <translation>millilitres</translation>
    </message>
    <message>
        <source>La quantità, %1 ml, non sta nel campo dei millilitri (al più %2 ml): scrivi quella da preparare.</source>
        <translation>The quantity, %1 ml, does not fit the millilitres field (%2 ml at most): type the quantity to make.</translation>
    </message>
    <message>
        <source>%1 di miscela da preparare: scrivi un numero da 0.01 a 99.99, con al più due decimali (il punto o la virgola).</source>
        <translation>%1 of fuel to make: type a number from 0.01 to 99.99, with two decimals at most (a point or a comma).</translation>
    </message>
    <message>
        <source>%1 di miscela che hai: scrivi un numero da 0.01 a 99.99, con al più due decimali (il punto o la virgola).</source>
        <translation>%1 of fuel you have: type a number from 0.01 to 99.99, with two decimals at most (a point or a comma).</translation>
    </message>
</context>
</TS>
