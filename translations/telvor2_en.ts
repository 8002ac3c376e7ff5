<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>BarControl</name>
    <message>
        <source>Βοήθεια για το πρόγραμμα</source>
        <translation>Help for the program</translation>
    </message>
    <message>
        <source>Αρχική οθόνη</source>
        <translation>Main screen</translation>
    </message>
    <message>
        <source>Πρόγραμμα 2</source>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>Πρόγραμμα 3</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>Έξοδος από το πρόγραμμα</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>Όλα τα αρχεία (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Άνοιγμα</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Το «%1» δεν είναι πρόγραμμα που μπορεί να ξεκινήσει (%2).</source>
        <translation>“%1” is not a program that can be started (%2).</translation>
    </message>
    <message>
        <source>Το πρόγραμμα «%1» δεν μπόρεσε να ξεκινήσει (%2).</source>
        <translation>The program “%1” could not start (%2).</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Δεν βρέθηκε το αρχείο με τα στοιχεία της πόλης (%1).</source>
        <translation>The file with the town&apos;s data was not found (%1).</translation>
    </message>
    <message>
        <source>Τα στοιχεία της πόλης πρέπει να είναι ένα αρχείο, αλλά εδώ δεν υπάρχει αρχείο.</source>
        <translation>The town&apos;s data must be a file, but there is no file here.</translation>
    </message>
    <message>
        <source>Το αρχείο με τα στοιχεία της πόλης δεν ανοίγει.</source>
        <translation>The file with the town&apos;s data does not open.</translation>
    </message>
    <message>
        <source>Το αρχείο με τα στοιχεία της πόλης δεν διαβάζεται· ίσως είναι χαλασμένο ή είναι άλλο αρχείο.</source>
        <translation>The file with the town&apos;s data cannot be read; it may be damaged or a different file.</translation>
    </message>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης λείπει ο πίνακας %1.</source>
        <translation>The file with the town&apos;s data is missing the table %1.</translation>
    </message>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης λείπει η στήλη %2 του πίνακα %1.</source>
        <translation>The file with the town&apos;s data is missing the column %2 of the table %1.</translation>
    </message>
    <message>
        <source>Το αρχείο με τα στοιχεία της πόλης δεν είναι ανοιχτό.</source>
        <translation>The file with the town&apos;s data is not open.</translation>
    </message>
    <message>
        <source>Τα στοιχεία της πόλης δεν μπόρεσαν να διαβαστούν από το αρχείο.</source>
        <translation>The town&apos;s data could not be read from the file.</translation>
    </message>
    <message>
        <source>Το αρχείο με τα στοιχεία της πόλης σβήστηκε ή αντικαταστάθηκε από άλλο όσο ήταν ανοιχτό το πρόγραμμα, και η αλλαγή δεν γράφτηκε. Κλείστε το πρόγραμμα και ανοίξτε το ξανά για να δουλέψετε με το αρχείο όπως είναι τώρα.</source>
        <translation>The file with the town&apos;s data was deleted or replaced by another while the program was open, and the change was not written. Close the program and open it again to work with the file as it is now.</translation>
    </message>
</context>
<context>
    <name>ExplainCommands</name>
    <message>
        <source>breakdown  Κάνει τον ίδιο υπολογισμό με το solve (το ίδιο ΜΟΝΤΕΛΟ και τις
       ίδιες επιλογές) και γράφει από πού έρχονται τα νούμερα κάθε
       καταστήματος: για κάθε γειτονιά που εξυπηρετεί το κατάστημα, πριν ή
       μετά την αλλαγή, κατάστημα&lt;TAB&gt;γειτονιά&lt;TAB&gt;πριν&lt;TAB&gt;μετά με το
       αστρογγύλευτο μέρος εκείνης της γειτονιάς (γειτονιές 1 έως 7), και
       μετά κατάστημα&lt;TAB&gt;total&lt;TAB&gt;Π&lt;TAB&gt;Μ, τα νούμερα του καταστήματος όπως
       τα γράφει το solve (τα αθροίσματα των μερών, στρογγυλεμένα σε
       ακέραιους, τα μισά στον ζυγό). Ένα κατάστημα που δεν εξυπηρετεί καμία
       γειτονιά έχει μόνο τη γραμμή του συνόλου. Το αρχείο δεν αλλάζει.
       Κωδικοί εξόδου όπως στο solve.

curve  Γράφει τιμή&lt;TAB&gt;καταναλωτές για το μοντέλο της τιμής: τους
       καταναλωτές που εξυπηρετεί το ΚΑΤΑΣΤΗΜΑ (1 έως 5) όταν η τιμή του
       είναι ΑΠΟ, ΑΠΟ+ΒΗΜΑ, ... και ΕΩΣ, με κάθε άλλη τιμή όπως την έχει το
       αρχείο. Ακέραιοι· 1 &lt;= ΑΠΟ &lt;= ΕΩΣ, ΒΗΜΑ &gt;= 1, το πολύ 100000 τιμές.
       Από τη μισή ως τη διπλή αρχική τιμή δείχνει την καμπύλη που βλέπει ο
       μαθητής. Το αρχείο δεν αλλάζει. Κωδικός εξόδου 0: έγινε· 1: ο
       υπολογισμός απέτυχε σε αυτό το αρχείο· 2: αρχείο που λείπει ή λάθος
       όρισμα.
</source>
        <translation>breakdown  Does the same calculation as solve (the same MODEL and the same
       options) and writes where each store&apos;s numbers come from: for each
       neighbourhood the store serves, before or after the change,
       store&lt;TAB&gt;neighbourhood&lt;TAB&gt;before&lt;TAB&gt;after with that neighbourhood&apos;s
       unrounded part (neighbourhoods 1 to 7), and then
       store&lt;TAB&gt;total&lt;TAB&gt;B&lt;TAB&gt;A, the store&apos;s numbers as solve writes them
       (the sums of the parts, rounded to whole numbers, halves to even). A
       store that serves no neighbourhood has only the total line. The file
       does not change. Exit codes as for solve.

curve  Writes price&lt;TAB&gt;consumers for the price model: the consumers the
       STORE (1 to 5) serves when its price is FROM, FROM+STEP, ... and TO,
       with every other price as the file has it. Whole numbers;
       1 &lt;= FROM &lt;= TO, STEP &gt;= 1, at most 100000 prices. From half to twice
       the starting price it shows the curve the pupil sees. The file does
       not change. Exit code 0: done; 1: the calculation failed on this file;
       2: missing file or wrong argument.
</translation>
    </message>
    <message>
        <source>δεν βρέθηκε το αρχείο του σεναρίου: %1</source>
        <translation>scenario file not found: %1</translation>
    </message>
    <message>
        <source>το breakdown θέλει ένα ΑΡΧΕΙΟ και ένα ΜΟΝΤΕΛΟ</source>
        <translation>breakdown needs a FILE and a MODEL</translation>
    </message>
    <message>
        <source>το curve θέλει ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ</source>
        <translation>curve needs FILE STORE FROM TO STEP</translation>
    </message>
    <message>
        <source>ΚΑΤΑΣΤΗΜΑ</source>
        <translation>STORE</translation>
    </message>
    <message>
        <source>ΑΠΟ</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>ΕΩΣ</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>ΒΗΜΑ</source>
        <translation>STEP</translation>
    </message>
    <message>
        <source>το %1 πρέπει να είναι ακέραιος αριθμός, όχι «%2»</source>
        <translation>%1 must be a whole number, not “%2”</translation>
    </message>
    <message>
        <source>το ΚΑΤΑΣΤΗΜΑ είναι από 1 έως 5, όχι %1</source>
        <translation>STORE is from 1 to 5, not %1</translation>
    </message>
    <message>
        <source>το ΑΠΟ πρέπει να είναι τιμή πάνω από 0, όχι %1</source>
        <translation>FROM must be a price above 0, not %1</translation>
    </message>
    <message>
        <source>το ΕΩΣ (%1) δεν μπορεί να είναι κάτω από το ΑΠΟ (%2)</source>
        <translation>TO (%1) cannot be below FROM (%2)</translation>
    </message>
    <message>
        <source>το ΒΗΜΑ πρέπει να είναι 1 ή περισσότερο, όχι %1</source>
        <translation>STEP must be 1 or more, not %1</translation>
    </message>
    <message>
        <source>το πολύ %1 τιμές: δώστε μεγαλύτερο ΒΗΜΑ</source>
        <translation>at most %1 prices: give a bigger STEP</translation>
    </message>
</context>
<context>
    <name>ExplainParts</name>
    <message>
        <source>Π%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Πολυκατάστημα Π%1</source>
        <translation>Store S%1</translation>
    </message>
    <message>
        <source>Αρχική</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Γειτονιές</source>
        <translation>Neighbourhoods</translation>
    </message>
    <message>
        <source>Γ%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>Τιμή (Δρχ)</source>
        <translation>Price (Dr)</translation>
    </message>
    <message>
        <source>Καταναλωτές του Π%1</source>
        <translation>Consumers of S%1</translation>
    </message>
    <message>
        <source>Αρχική τιμή %1</source>
        <translation>Starting price %1</translation>
    </message>
    <message>
        <source>Τρέχουσα τιμή %1</source>
        <translation>Current price %1</translation>
    </message>
    <message>
        <source>Καμπύλη ζήτησης του Π%1</source>
        <translation>Demand curve of S%1</translation>
    </message>
    <message>
        <source>Αρχική τιμή %1 Δρχ: %2 καταναλωτές. Τρέχουσα τιμή %3 Δρχ: %4 καταναλωτές.</source>
        <translation>Starting price %1 Dr: %2 consumers. Current price %3 Dr: %4 consumers.</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Γράψτε έναν αριθμό, π.χ. 1500.</source>
        <translation>Write a number, for example 1500.</translation>
    </message>
    <message>
        <source>Ο αριθμός είναι πολύ μεγάλος.</source>
        <translation>The number is too big.</translation>
    </message>
    <message>
        <source>Η ζήτηση μειώνεται το πολύ κατά 100%.</source>
        <translation>Demand can go down by 100% at most.</translation>
    </message>
</context>
<context>
    <name>MissingDisplay</name>
    <message>
        <source>δεν έχει οριστεί οθόνη X11 (η μεταβλητή DISPLAY είναι κενή)</source>
        <translation>no X11 display is set (the variable DISPLAY is empty)</translation>
    </message>
    <message>
        <source>η οθόνη X11 «%1» (DISPLAY) δεν απαντά</source>
        <translation>the X11 display “%1” (DISPLAY) does not answer</translation>
    </message>
    <message>
        <source>η οθόνη Wayland «%1» (WAYLAND_DISPLAY) δεν απαντά</source>
        <translation>the Wayland display “%1” (WAYLAND_DISPLAY) does not answer</translation>
    </message>
    <message>
        <source>ο τύπος οθόνης «%1» (%2) δεν υπάρχει ή δεν ξεκινά</source>
        <translation>the display type “%1” (%2) does not exist or does not start</translation>
    </message>
    <message>
        <source>Το πρόγραμμα δεν μπορεί να ανοίξει, γιατί δεν βρήκε οθόνη: %1.</source>
        <translation>The program cannot open because it found no display: %1.</translation>
    </message>
    <message>
        <source>· </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>ModelOptions</name>
    <message>
        <source>         population                 καταναλωτές, αρχικοί πληθυσμοί απέναντι στους τρέχοντες
         income                     εισόδημα, αρχικά εισοδήματα απέναντι στα τρέχοντα
         supercat [--answer 0|1]    αρχικές κατηγορίες καταστημάτων απέναντι στις τρέχουσες,
                                    με καταναλωτές (0, χωρίς επιλογή) ή εισόδημα (1)
         price                      καταναλωτές, αρχικές τιμές απέναντι στις τρέχουσες
         season [--option 0|1|2] [--perc Π] [--area-perc Π1,...,Π7]
                                    καταναλωτές με εποχική μεταβολή: 0 (χωρίς επιλογή)
                                    κάθε γειτονιά κατά Π τοις εκατό, 1 ανάλογα με το
                                    εισόδημα, 2 κάθε γειτονιά κατά το δικό της ποσοστό
                                    Π1..Π7· κανένα ποσοστό κάτω από -100
       Οι αριθμοί γράφονται με τελεία για τα δεκαδικά (12.5).
</source>
        <translation>         population                 consumers, starting populations against the current ones
         income                     income, starting incomes against the current ones
         supercat [--answer 0|1]    starting store categories against the current ones,
                                    with consumers (0, no choice) or income (1)
         price                      consumers, starting prices against the current ones
         season [--option 0|1|2] [--perc P] [--area-perc P1,...,P7]
                                    consumers with a seasonal change: 0 (no choice)
                                    every neighbourhood by P per cent, 1 in line with
                                    income, 2 every neighbourhood by its own percentage
                                    P1..P7; no percentage below -100
       Numbers are written with a point for decimals (12.5).
</translation>
    </message>
    <message>
        <source>η ζήτηση μειώνεται το πολύ κατά 100 %· το %1 δεν μπορεί να είναι κάτω από -100, όχι «%2»</source>
        <translation>demand goes down by 100 % at most; %1 cannot be below -100, not “%2”</translation>
    </message>
    <message>
        <source>χρειάζεται ΜΟΝΤΕΛΟ (population, income, supercat, price ή season)</source>
        <translation>a MODEL is needed (population, income, supercat, price or season)</translation>
    </message>
    <message>
        <source>άγνωστο μοντέλο «%1» (population, income, supercat, price ή season)</source>
        <translation>unknown model “%1” (population, income, supercat, price or season)</translation>
    </message>
    <message>
        <source>το %1 θέλει μια τιμή</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>το --answer είναι 0 ή 1, όχι «%1»</source>
        <translation>--answer is 0 or 1, not “%1”</translation>
    </message>
    <message>
        <source>το --option είναι 0, 1 ή 2, όχι «%1»</source>
        <translation>--option is 0, 1 or 2, not “%1”</translation>
    </message>
    <message>
        <source>το --perc θέλει αριθμό, όχι «%1»</source>
        <translation>--perc needs a number, not “%1”</translation>
    </message>
    <message>
        <source>το --area-perc θέλει επτά αριθμούς χωρισμένους με κόμμα, όχι «%1»</source>
        <translation>--area-perc needs seven numbers separated by commas, not “%1”</translation>
    </message>
    <message>
        <source>--area-perc: το «%1» δεν είναι αριθμός</source>
        <translation>--area-perc: “%1” is not a number</translation>
    </message>
    <message>
        <source>η επιλογή «%1» δεν ταιριάζει στο μοντέλο %2</source>
        <translation>the option “%1” does not fit the model %2</translation>
    </message>
</context>
<context>
    <name>OneProgram</name>
    <message>
        <source>δεν επιτρέπεται</source>
        <translation>not permitted</translation>
    </message>
    <message>
        <source>ο δίσκος είναι μόνο για ανάγνωση</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>δεν υπάρχει άλλος χώρος στον δίσκο</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>στη θέση του υπάρχει φάκελος</source>
        <translation>a folder lies in its place</translation>
    </message>
    <message>
        <source>η θέση του δεν είναι φάκελος</source>
        <translation>its place is not a folder</translation>
    </message>
    <message>
        <source>ο δίσκος δεν δέχεται κλειδώματα</source>
        <translation>the disk takes no locks</translation>
    </message>
    <message>
        <source>είναι ανοιχτά πάρα πολλά αρχεία</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ο φάκελος «%1» δεν μπορεί να γίνει (%2)</source>
        <translation>the folder “%1” cannot be made (%2)</translation>
    </message>
    <message>
        <source>ο φάκελος «%1» δεν μπορεί να χρησιμοποιηθεί (%2)</source>
        <translation>the folder “%1” cannot be used (%2)</translation>
    </message>
    <message>
        <source>ο φάκελος «%1» ανήκει σε άλλον χρήστη</source>
        <translation>the folder “%1” belongs to another user</translation>
    </message>
    <message>
        <source>ο φάκελος «%1» είναι ανοιχτός σε άλλους χρήστες (%2)</source>
        <translation>the folder “%1” is open to other users (%2)</translation>
    </message>
    <message>
        <source>η διαδρομή «%1» είναι πολύ μεγάλη για την υποδοχή του προγράμματος (έως %2 χαρακτήρες)</source>
        <translation>the path “%1” is too long for the program’s socket (at most %2 characters)</translation>
    </message>
    <message>
        <source>στη θέση της υποδοχής του προγράμματος «%1» υπάρχει κάτι άλλο (φάκελος ή αρχείο)</source>
        <translation>something else (a folder or a file) lies where the program’s socket “%1” belongs</translation>
    </message>
    <message>
        <source>η υποδοχή «%1» δεν μπορεί να γίνει (%2)</source>
        <translation>the socket “%1” cannot be made (%2)</translation>
    </message>
    <message>
        <source>Το πρόγραμμα δεν μπορεί να απαντήσει σε νέο άνοιγμά του: %1.</source>
        <translation>The program cannot answer a new start of itself: %1.</translation>
    </message>
    <message>
        <source>το αρχείο κλειδώματος «%1» δεν μπορεί να γίνει (%2)</source>
        <translation>the lock file “%1” cannot be made (%2)</translation>
    </message>
    <message>
        <source>Το πρόγραμμα είναι ήδη ανοιχτό, αλλά δεν απάντησε· δείτε αν περιμένει κάποιο παράθυρό του.</source>
        <translation>The program is already open but did not answer; see whether one of its windows is waiting.</translation>
    </message>
    <message>
        <source>Το πρόγραμμα είναι ήδη ανοιχτό, αλλά αυτό το άνοιγμα δεν μπορεί να το φέρει μπροστά: %1.</source>
        <translation>The program is already open, but this start cannot bring it to the front: %1.</translation>
    </message>
    <message>
        <source>Η δουλειά σας δεν προστατεύεται: %1.

Αν το πρόγραμμα ανοίξει και δεύτερη φορά, θα γράφουν και τα δύο στο ίδιο σενάριο και οι αλλαγές του ενός θα σβήνουν του άλλου. Πείτε το στον εκπαιδευτικό σας.

Να συνεχίσει το πρόγραμμα;</source>
        <translation>Your work is not protected: %1.

If the program is opened a second time, both will write to the same scenario and the changes of one will wipe out those of the other. Tell your teacher.

Should the program go on?</translation>
    </message>
    <message>
        <source>Συνέχεια</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Έξοδος</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ένα νέο άνοιγμα του προγράμματος δεν θα μπορεί να το φέρει μπροστά: %1.</source>
        <translation>A new start of the program will not be able to bring it to the front: %1.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Το %1 υπάρχει ήδη και δεν αντικαταστάθηκε.</source>
        <translation>%1 exists already and was not replaced.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: ο δίσκος είναι γεμάτος (ή εξαντλήθηκε ο χώρος που σας αναλογεί). Ελευθερώστε χώρο και δοκιμάστε ξανά.</source>
        <translation>%1 was not written: the disk is full (or your share of it is used up). Free some space and try again.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται εδώ.</source>
        <translation>%1 was not written: it would exceed the largest file size allowed here.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: δεν έχετε δικαίωμα να γράψετε στον φάκελο %2.</source>
        <translation>%1 was not written: you may not write in the folder %2.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: ο φάκελος %2 είναι μόνο για ανάγνωση.</source>
        <translation>%1 was not written: the folder %2 is read-only.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: ο φάκελος %2 δεν υπάρχει.</source>
        <translation>%1 was not written: the folder %2 does not exist.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: με αυτό το όνομα υπάρχει φάκελος.</source>
        <translation>%1 was not written: a folder has that name.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: το όνομα είναι πολύ μεγάλο.</source>
        <translation>%1 was not written: the name is too long.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε: ο δίσκος ανέφερε σφάλμα ανάγνωσης ή εγγραφής.</source>
        <translation>%1 was not written: the disk reported a read or write error.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε.</source>
        <translation>%1 was not written.</translation>
    </message>
    <message>
        <source>Το %1 δεν γράφτηκε (σφάλμα συστήματος %2).</source>
        <translation>%1 was not written (system error %2).</translation>
    </message>
    <message>
        <source>Το %1 υπάρχει ήδη ως σύνδεσμος προς άλλο αρχείο· δεν γράφεται τίποτα μέσα από αυτόν.</source>
        <translation>%1 exists already as a link to another file; nothing is written through it.</translation>
    </message>
</context>
<context>
    <name>QtVideoPlayer</name>
    <message>
        <source>Το βίντεο δεν μπορεί να παιχτεί: το αρχείο του είναι χαλασμένο ή δεν είναι βίντεο.</source>
        <translation>The video cannot be played: its file is damaged or is not a video.</translation>
    </message>
    <message>
        <source>Το βίντεο δεν μπορεί να παιχτεί σε αυτόν τον υπολογιστή.</source>
        <translation>The video cannot be played on this computer.</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Τα στοιχεία της πόλης δεν μπόρεσαν να διαβαστούν από το αρχείο (rs%1).</source>
        <translation>The town&apos;s data could not be read from the file (rs%1).</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 δεν έχουν ανοίξει ακόμη.</source>
        <translation>The data rs%1 has not been opened yet.</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 δεν δείχνουν σε καμία γραμμή (είναι πριν από την πρώτη ή μετά την τελευταία).</source>
        <translation>The data rs%1 does not point to any row (it is before the first or after the last).</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 είναι άδεια.</source>
        <translation>The data rs%1 is empty.</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 έχουν ήδη φτάσει στο τέλος τους.</source>
        <translation>The data rs%1 has already reached its end.</translation>
    </message>
    <message>
        <source>Η αναζήτηση «%1» δεν έχει τη μορφή «Πεδίο = αριθμός».</source>
        <translation>The search “%1” does not have the form “Field = number”.</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 δεν έχουν πεδίο %2.</source>
        <translation>The data rs%1 has no field %2.</translation>
    </message>
    <message>
        <source>ερώτημα </source>
        <translation>query </translation>
    </message>
    <message>
        <source>%1, γραμμή %2 = %3</source>
        <translation>%1, row %2 = %3</translation>
    </message>
    <message>
        <source>(κενό)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1, γραμμή %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (%1, πεδίο %2).</source>
        <translation>A value is missing in the file with the town&apos;s data (%1, field %2).</translation>
    </message>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης ένας αριθμός είναι πολύ μεγάλος (%1, πεδίο %2 = %3).</source>
        <translation>A number is too big in the file with the town&apos;s data (%1, field %2 = %3).</translation>
    </message>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης υπάρχει κείμενο εκεί που χρειάζεται αριθμός (%1, πεδίο %2 = «%3»).</source>
        <translation>There is text where a number is needed in the file with the town&apos;s data (%1, field %2 = “%3”).</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 μόνο διαβάζονται· δεν αλλάζουν.</source>
        <translation>The data rs%1 can only be read; it cannot be changed.</translation>
    </message>
    <message>
        <source>Τα στοιχεία rs%1 δεν μπορούν να γράψουν αλλαγές στο αρχείο.</source>
        <translation>The data rs%1 cannot write changes to the file.</translation>
    </message>
    <message>
        <source>Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της πόλης· ίσως το αρχείο επιτρέπει μόνο ανάγνωση (%1).</source>
        <translation>The change was not written to the file with the town&apos;s data; the file may be read-only (%1).</translation>
    </message>
    <message>
        <source>Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της πόλης, γιατί η γραμμή δεν υπάρχει πια (%1).</source>
        <translation>The change was not written to the file with the town&apos;s data, because the row is no longer there (%1).</translation>
    </message>
    <message>
        <source>Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της πόλης, γιατί ο δίσκος είναι γεμάτος. Ελευθερώστε χώρο στον δίσκο και δοκιμάστε ξανά (%1).</source>
        <translation>The change was not written to the file with the town&apos;s data, because the disk is full. Free some space on the disk and try again (%1).</translation>
    </message>
</context>
<context>
    <name>ResultsWorkbook</name>
    <message>
        <source>Αλλαγές</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Α/Α</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Αλλαγή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Από</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Σε</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Π1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Π2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Π3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Π4</source>
        <translation>S4</translation>
    </message>
    <message>
        <source>Π5</source>
        <translation>S5</translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Αρχική Εξυπηρέτηση</source>
        <translation>Served before</translation>
    </message>
    <message>
        <source>Τελική Εξυπηρέτηση</source>
        <translation>Served after</translation>
    </message>
    <message>
        <source>Μεταβολή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Λείπει ή είναι χαλασμένο το πρόσθετο εξαγωγής και εκτύπωσης του προγράμματος (%1).</source>
        <translation>The program&apos;s export and printing add-on is missing or damaged (%1).</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Ο αριθμός βγήκε πολύ μεγάλος για τον υπολογισμό.</source>
        <translation>The number became too big for the calculation.</translation>
    </message>
    <message>
        <source>Ο υπολογισμός θα διαιρούσε με το μηδέν.</source>
        <translation>The calculation would divide by zero.</translation>
    </message>
    <message>
        <source>Λείπει το αρχείο «%1» (%2).</source>
        <translation>The file “%1” is missing (%2).</translation>
    </message>
    <message>
        <source>Παρουσιάστηκε ένα απρόβλεπτο σφάλμα στο πρόγραμμα (%1).</source>
        <translation>An unexpected error happened in the program (%1).</translation>
    </message>
    <message>
        <source>Η εικόνα «%1» είναι χαλασμένη και δεν μπορεί να εμφανιστεί (%2).</source>
        <translation>The picture “%1” is damaged and cannot be shown (%2).</translation>
    </message>
    <message>
        <source>Η εικόνα «%1» δεν μπορεί να διαβαστεί, γιατί είναι ανοιχτά πάρα πολλά αρχεία (%2). Κλείστε το πρόγραμμα και ανοίξτε το ξανά.</source>
        <translation>The picture “%1” cannot be read because too many files are open (%2). Close the program and open it again.</translation>
    </message>
</context>
<context>
    <name>ScenarioCheck</name>
    <message>
        <source>του πληθυσμού</source>
        <translation>of the population</translation>
    </message>
    <message>
        <source>του εισοδήματος</source>
        <translation>of the income</translation>
    </message>
    <message>
        <source>του μεριδίου εξυπηρέτησης</source>
        <translation>of the service share</translation>
    </message>
    <message>
        <source>Το αρχείο δεν είναι βάση δεδομένων SQLite που διαβάζεται (%1).</source>
        <translation>The file is not an SQLite database that can be read (%1).</translation>
    </message>
    <message>
        <source>Λείπει ο πίνακας %1.</source>
        <translation>The table %1 is missing.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 δεν έχει στήλη %2.</source>
        <translation>The table %1 has no column %2.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 δεν διαβάζεται (%2).</source>
        <translation>The table %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>%1: το πεδίο %2 είναι κενό.</source>
        <translation>%1: the field %2 is empty.</translation>
    </message>
    <message>
        <source>%1: το πεδίο %2 έχει «%3», που δεν είναι ακέραιος αριθμός.</source>
        <translation>%1: the field %2 has “%3”, which is not a whole number.</translation>
    </message>
    <message>
        <source>%1: το πεδίο %2 έχει %3, αριθμό πολύ μεγάλο για το πρόγραμμα.</source>
        <translation>%1: the field %2 has %3, a number too big for the program.</translation>
    </message>
    <message>
        <source>%1: το πεδίο %2 έχει «%3», που δεν είναι αριθμός.</source>
        <translation>%1: the field %2 has “%3”, which is not a number.</translation>
    </message>
    <message>
        <source>%1, μια γραμμή</source>
        <translation>%1, a row</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει περισσότερες από μία γραμμές για %2 %3.</source>
        <translation>The table %1 has more than one row for %2 %3.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει γραμμή για %2 %3· υπάρχουν μόνο οι αριθμοί 1 έως %4.</source>
        <translation>The table %1 has a row for %2 %3; there are only the numbers 1 to %4.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 δεν έχει γραμμή για %2 %3.</source>
        <translation>The table %1 has no row for %2 %3.</translation>
    </message>
    <message>
        <source>τη γειτονιά</source>
        <translation>the neighbourhood</translation>
    </message>
    <message>
        <source>%1, γειτονιά %2</source>
        <translation>%1, neighbourhood %2</translation>
    </message>
    <message>
        <source>%1: ο πληθυσμός %2 είναι αρνητικός (%3).</source>
        <translation>%1: the population %2 is negative (%3).</translation>
    </message>
    <message>
        <source>%1: το εισόδημα %2 πρέπει να είναι θετικό, είναι %3.</source>
        <translation>%1: the income %2 must be positive, it is %3.</translation>
    </message>
    <message>
        <source>το κατάστημα</source>
        <translation>the store</translation>
    </message>
    <message>
        <source>%1, κατάστημα %2</source>
        <translation>%1, store %2</translation>
    </message>
    <message>
        <source>%1: η κατηγορία %2 είναι %3· πρέπει να είναι 1, 2 ή 3.</source>
        <translation>%1: the category %2 is %3; it must be 1, 2 or 3.</translation>
    </message>
    <message>
        <source>%1: το x = %2 είναι έξω από τον χάρτη %3 x %4.</source>
        <translation>%1: x = %2 is outside the map %3 x %4.</translation>
    </message>
    <message>
        <source>%1: το y = %2 είναι έξω από τον χάρτη %3 x %4.</source>
        <translation>%1: y = %2 is outside the map %3 x %4.</translation>
    </message>
    <message>
        <source>%1: η τιμή %2 πρέπει να είναι θετική, είναι %3.</source>
        <translation>%1: the price %2 must be positive, it is %3.</translation>
    </message>
    <message>
        <source>%1, κατάστημα %2 στην κατηγορία %3</source>
        <translation>%1, store %2 in category %3</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει περισσότερες από μία γραμμές για το κατάστημα %2 στην κατηγορία %3.</source>
        <translation>The table %1 has more than one row for store %2 in category %3.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει γραμμή για το κατάστημα %2 στην κατηγορία %3· υπάρχουν μόνο τα καταστήματα 1 έως 5 και οι κατηγορίες 1 έως 3.</source>
        <translation>The table %1 has a row for store %2 in category %3; there are only stores 1 to 5 and categories 1 to 3.</translation>
    </message>
    <message>
        <source>%1: το ποσοστό %2 είναι %3· πρέπει να είναι από 0 έως 100.</source>
        <translation>%1: the percentage %2 is %3; it must be from 0 to 100.</translation>
    </message>
    <message>
        <source>%1: η ακτίνα radial πρέπει να είναι θετική, είναι %2.</source>
        <translation>%1: the radius radial must be positive, it is %2.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 δεν έχει γραμμή για το κατάστημα %2 στην κατηγορία %3.</source>
        <translation>The table %1 has no row for store %2 in category %3.</translation>
    </message>
    <message>
        <source>Η γειτονιά %1 εξυπηρετείται συνολικά %2 % από τα πέντε καταστήματα στις αρχικές κατηγορίες τους· πάνω από 100 % δεν έχει νόημα.</source>
        <translation>Neighbourhood %1 is served %2 % in total by the five stores in their starting categories; more than 100 % makes no sense.</translation>
    </message>
    <message>
        <source>την κατηγορία</source>
        <translation>the category</translation>
    </message>
    <message>
        <source>%1, κατηγορία %2</source>
        <translation>%1, category %2</translation>
    </message>
    <message>
        <source>%1: το όριο επιπέδου πρέπει να είναι θετικό, είναι %2.</source>
        <translation>%1: the level limit must be positive, it is %2.</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει περισσότερα από ένα χρώματα με id %2.</source>
        <translation>The table %1 has more than one colour with id %2.</translation>
    </message>
    <message>
        <source>%1, χρώμα %2</source>
        <translation>%1, colour %2</translation>
    </message>
    <message>
        <source>%1: το %2 είναι %3· ένα μέρος του χρώματος είναι από 0 έως 255.</source>
        <translation>%1: %2 is %3; a part of a colour is from 0 to 255.</translation>
    </message>
    <message>
        <source>%1, κλάση %2</source>
        <translation>%1, class %2</translation>
    </message>
    <message>
        <source>Ο πίνακας %1 έχει περισσότερες από μία γραμμές για την κλάση %2.</source>
        <translation>The table %1 has more than one row for class %2.</translation>
    </message>
    <message>
        <source>%1: δεν έχει χρώμα στον πίνακα %2.</source>
        <translation>%1: it has no colour in the table %2.</translation>
    </message>
    <message>
        <source>%1: το l1 = %2 είναι πάνω από το l2 = %3, οπότε η κλάση δεν κρατά καμία τιμή.</source>
        <translation>%1: l1 = %2 is above l2 = %3, so the class holds no value.</translation>
    </message>
    <message>
        <source>%1, χρώμα %2: δεν έχει όρια κλάσης στον πίνακα %3.</source>
        <translation>%1, colour %2: it has no class limits in the table %3.</translation>
    </message>
    <message>
        <source>Η κλίμακα %1</source>
        <translation>The scale %1</translation>
    </message>
    <message>
        <source>%1 δεν έχει ανοιχτή πάνω κλάση (γραμμή του %2 με l1 = -1).</source>
        <translation>%1 has no open top class (a row of %2 with l1 = -1).</translation>
    </message>
    <message>
        <source>%1 έχει %2 ανοιχτές πάνω κλάσεις (l1 = -1)· χρειάζεται ακριβώς μία.</source>
        <translation>%1 has %2 open top classes (l1 = -1); exactly one is needed.</translation>
    </message>
    <message>
        <source>%1: οι τιμές 0 έως %2 δεν ανήκουν σε καμία κλάση.</source>
        <translation>%1: the values 0 to %2 belong to no class.</translation>
    </message>
    <message>
        <source>%1: οι κλάσεις %2 (%3 έως %4) και %5 (%6 έως %7) επικαλύπτονται.</source>
        <translation>%1: the classes %2 (%3 to %4) and %5 (%6 to %7) overlap.</translation>
    </message>
    <message>
        <source>%1: οι τιμές %2 έως %3 δεν ανήκουν σε καμία κλάση.</source>
        <translation>%1: the values %2 to %3 belong to no class.</translation>
    </message>
    <message>
        <source>%1: η ανοιχτή πάνω κλάση %2 (πάνω από %3) επικαλύπτει τις κλάσεις που φτάνουν ως το %4.</source>
        <translation>%1: the open top class %2 (above %3) overlaps the classes that reach up to %4.</translation>
    </message>
    <message>
        <source>%1 έχει %2 κλάσεις· το υπόμνημά της δείχνει μόνο τις πρώτες %3.</source>
        <translation>%1 has %2 classes; its legend shows only the first %3.</translation>
    </message>
    <message>
        <source>Δεν βρέθηκε το αρχείο του σεναρίου: %1</source>
        <translation>Scenario file not found: %1</translation>
    </message>
    <message>
        <source>Το %1 δεν είναι αρχείο.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει ως βάση δεδομένων SQLite (%1).</source>
        <translation>The file does not open as an SQLite database (%1).</translation>
    </message>
</context>
<context>
    <name>ScenarioWriter</name>
    <message>
        <source>Δεν γράφεται νέο σενάριο στον φάκελο %1 από το %2: %3</source>
        <translation>No new scenario can be written in the folder %1 from %2: %3</translation>
    </message>
    <message>
        <source>Το σενάριο %1 δεν έχει το κατάστημα Π%2 (τη θέση του στον χάρτη), που η εισαγωγή κρατά όπως είναι.</source>
        <translation>The scenario %1 does not have store S%2 (its place on the map), which the import keeps as it is.</translation>
    </message>
    <message>
        <source>Το σενάριο %1 δεν έχει γραμμή για το κατάστημα Π%2 στην κατηγορία %3 (την ακτίνα του κύκλου του), που η εισαγωγή κρατά όπως είναι.</source>
        <translation>The scenario %1 has no row for store S%2 in category %3 (the radius of its circle), which the import keeps as it is.</translation>
    </message>
    <message>
        <source>Το νέο σενάριο δεν γράφτηκε: %1</source>
        <translation>The new scenario was not written: %1</translation>
    </message>
    <message>
        <source>Το νέο σενάριο δεν περνά τον έλεγχο: %1</source>
        <translation>The new scenario does not pass the check: %1</translation>
    </message>
    <message>
        <source>Το νέο σενάριο δεν γράφτηκε στον δίσκο (%1).</source>
        <translation>The new scenario was not written to the disk (%1).</translation>
    </message>
    <message>
        <source>Το %1 δεν αντικαταστάθηκε: %2</source>
        <translation>%1 was not replaced: %2</translation>
    </message>
    <message>
        <source>Το %1 δεν αντικαταστάθηκε: κάποιο άλλο πρόγραμμα το έχει ανοιχτό ή δεν επιτρέπει αλλαγές. Κλείστε ό,τι το έχει ανοιχτό και δώστε ξανά την εισαγωγή.</source>
        <translation>%1 was not replaced: another program has it open, or it does not allow changes. Close whatever has it open and run the import again.</translation>
    </message>
    <message>
        <source>Το %1 δεν αντικαταστάθηκε: το %2 δίπλα του δεν σβήνεται.</source>
        <translation>%1 was not replaced: %2 beside it cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>ScreenFlow</name>
    <message>
        <source>Η σειρά των οθονών δεν έχει οριστεί.</source>
        <translation>The order of the screens has not been set.</translation>
    </message>
</context>
<context>
    <name>SetupMedium</name>
    <message>
        <source>Δεν ήταν δυνατή η αντιγραφή του «%1» στον φάκελο %2.</source>
        <translation>Could not copy “%1” to the folder %2.</translation>
    </message>
    <message>
        <source>Ο φάκελος-ρίζα του μέσου εγκατάστασης (αλλιώς ο φάκελος του προγράμματος).</source>
        <translation>The root folder of the installation medium (otherwise the program&apos;s folder).</translation>
    </message>
    <message>
        <source>Ο φάκελος μέσα στον οποίο μπαίνουν οι φάκελοι προορισμού (αλλιώς %1).</source>
        <translation>The folder in which the destination folders go (otherwise %1).</translation>
    </message>
    <message>
        <source>Ο φάκελος για το brevant.exe.</source>
        <translation>The folder for brevant.exe.</translation>
    </message>
    <message>
        <source>Ο φάκελος εικόνων για το nnophoto.bmp.</source>
        <translation>The pictures folder for nnophoto.bmp.</translation>
    </message>
    <message>
        <source>Ο φάκελος για το βίντεο magazia.avi.</source>
        <translation>The folder for the video magazia.avi.</translation>
    </message>
    <message>
        <source>Ξεκινά και την εγκατάσταση του πακέτου των εκπαιδευτικών.</source>
        <translation>Also starts the installation of the teachers&apos; package.</translation>
    </message>
    <message>
        <source>Ξεκινά την εγκατάσταση δεύτερου σταδίου και αντιγράφει τα κοινά αρχεία.</source>
        <translation>Starts the second-stage installation and copies the shared files.</translation>
    </message>
    <message>
        <source>Δεν βρέθηκε ο φάκελος %1 στο μέσο εγκατάστασης. Βεβαιωθείτε ότι το μέσο εγκατάστασης είναι σωστό.</source>
        <translation>The folder %1 was not found on the installation medium. Make sure the installation medium is the right one.</translation>
    </message>
    <message>
        <source>Δεν βρέθηκε το πρόγραμμα εγκατάστασης %1.</source>
        <translation>The installation program %1 was not found.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν είναι εκτελέσιμο πρόγραμμα και δεν ξεκίνησε.</source>
        <translation>The file %1 is not a program that can run, so it did not start.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η εκκίνηση του προγράμματος %1.</source>
        <translation>Could not start the program %1.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η δημιουργία του φακέλου %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Δεν βρέθηκε ο φάκελος %1 στο μέσο εγκατάστασης. Τα κοινά αρχεία δεν αντιγράφηκαν.</source>
        <translation>The folder %1 was not found on the installation medium. The shared files were not copied.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η δημιουργία του αρχείου %1.</source>
        <translation>Could not create the file %1.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Κλείσιμο</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Πληροφορίες</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ανάλυση</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Δημιουργία χάρτη</source>
        <translation>Make the map</translation>
    </message>
    <message>
        <source>Επιστροφή</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Πληθυσμός</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Κατηγορία Πολυκαταστήματος</source>
        <translation>Store category</translation>
    </message>
    <message>
        <source>Τιμή Προϊόντος</source>
        <translation>Product price</translation>
    </message>
    <message>
        <source>Εποχικότητα</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Καταναλωτές</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source>Αρχική Τιμή</source>
        <translation>Starting price</translation>
    </message>
    <message>
        <source>Καταχώρηση</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ακύρωση</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Εκτύπωση / PDF</source>
        <translation>Print / PDF</translation>
    </message>
    <message>
        <source>Οι εργασίες μου</source>
        <translation>My work</translation>
    </message>
    <message>
        <source>Εκτύπωση</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Αποθήκευση PDF</source>
        <translation>Save PDF</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Χρήση: telvor2 [--scenario ΑΡΧΕΙΟ] [--keep-display] [--scale fit|1|1.5|2] [--lang el|en]
Usage: telvor2 [--scenario FILE] [--keep-display] [--scale fit|1|1.5|2] [--lang el|en]

  --scenario FILE   use this scenario database for this run (it is read and written)
  --keep-display    do not switch the display to 800x600; the screens are shown
                    on an 800x600 area in the middle of the monitor
  --scale fit|N     draw the whole program larger for this run: fit fills the
                    monitor keeping 4:3, N is a factor from 1 to 4 (at most
                    what fits); the display is then never switched
  --lang CODE       the program&apos;s language for this run; without it the Language
                    setting, else the desktop&apos;s language, else Greek
  --help            show this text
Other arguments are handed on to the toolbar&apos;s third program.
Languages: %1

Settings (INI): /etc/xdg/telvor2/telvor2.conf for every user of the machine,
~/.config/telvor2/telvor2.conf for one user:
  Scenario=/path/to/town.mdb   the scenario every pupil&apos;s working copy is made from
  SwitchDisplay=false          never switch the display
  Scale=fit                    draw the program larger (fit, 1, 1.5, 2 ...)
  Language=en                  the program&apos;s language (el, en)
</source>
        <translation>Usage: telvor2 [--scenario FILE] [--keep-display] [--scale fit|1|1.5|2] [--lang el|en]

  --scenario FILE   use this scenario database for this run (it is read and written)
  --keep-display    do not switch the display to 800x600; the screens are shown
                    on an 800x600 area in the middle of the monitor
  --scale fit|N     draw the whole program larger for this run: fit fills the
                    monitor keeping 4:3, N is a factor from 1 to 4 (at most
                    what fits); the display is then never switched
  --lang CODE       the program&apos;s language for this run; without it the Language
                    setting, else the desktop&apos;s language, else Greek
  --help            show this text
Other arguments are handed on to the toolbar&apos;s third program.
Languages: %1

Settings (INI): /etc/xdg/telvor2/telvor2.conf for every user of the machine,
~/.config/telvor2/telvor2.conf for one user:
  Scenario=/path/to/town.mdb   the scenario every pupil&apos;s working copy is made from
  SwitchDisplay=false          never switch the display
  Scale=fit                    draw the program larger (fit, 1, 1.5, 2 ...)
  Language=en                  the program&apos;s language (el, en)
</translation>
    </message>
    <message>
        <source>Μετά το --scenario πρέπει να δοθεί ένα αρχείο.</source>
        <translation>--scenario must be followed by a file.</translation>
    </message>
    <message>
        <source>Μετά το --scale πρέπει να δοθεί fit ή ένας συντελεστής από 1 έως 4 (π.χ. 1.5).</source>
        <translation>--scale must be followed by fit or a factor from 1 to 4 (for example 1.5).</translation>
    </message>
    <message>
        <source>Μετά το --lang πρέπει να δοθεί μία από τις γλώσσες του προγράμματος: %1.</source>
        <translation>--lang must be followed by one of the program&apos;s languages: %1.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Δημιουργία Χάρτη</source>
        <translation>Make a Map</translation>
    </message>
    <message>
        <source>Επιλέξτε ποιές από τις παρακάτω πληροφορίες θα θέλατε να περιλαμβάνει ο χάρτης</source>
        <translation>Choose which of the following things you would like the map to show</translation>
    </message>
    <message>
        <source>Ανάλυση</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Επιλέξτε την παράμετρο με την οποία θα ασχοληθείτε</source>
        <translation>Choose the thing you want to work on</translation>
    </message>
    <message>
        <source>Πληθυσμός γειτονιάς</source>
        <translation>Population of the neighbourhood</translation>
    </message>
    <message>
        <source>Εισόδημα γειτονιάς</source>
        <translation>Income of the neighbourhood</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Κάτοικοι</source>
        <translation>Residents</translation>
    </message>
    <message>
        <source>Ο πληθυσμός της γειτονιάς</source>
        <translation>The population of the neighbourhood</translation>
    </message>
    <message>
        <source>είναι</source>
        <translation>is</translation>
    </message>
    <message>
        <source>κάτοικοι</source>
        <translation>residents</translation>
    </message>
    <message>
        <source>Το εισόδημα της γειτονιάς</source>
        <translation>The income of the neighbourhood</translation>
    </message>
    <message>
        <source>χιλιάδες δραχμές</source>
        <translation>thousand drachmas</translation>
    </message>
    <message>
        <source>Telvor 2ο (Προσφορά - Ζήτηση)</source>
        <translation>Telvor 2 (Supply and Demand)</translation>
    </message>
    <message>
        <source>Δημιουργία χάρτη</source>
        <translation>Make a map</translation>
    </message>
    <message>
        <source>Επεξεργασία χάρτη</source>
        <translation>Change the map</translation>
    </message>
    <message>
        <source>Αποτελέσματα</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Ανάλυση των αποτελεσμάτων</source>
        <translation>Looking at the results</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Πληθυσμός</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Κατηγορία Πολυκαταστήματος</source>
        <translation>Store category</translation>
    </message>
    <message>
        <source>Τιμή Προϊόντος</source>
        <translation>Product price</translation>
    </message>
    <message>
        <source>Εποχικότητα</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Επιλέξτε κατηγορία πολυκαταστήματος</source>
        <translation>Choose a store category</translation>
    </message>
    <message>
        <source>Nέα τιμή του πολυκαταστήματος</source>
        <translation>New price of the store</translation>
    </message>
    <message>
        <source>Γ</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Π</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Καταναλωτές</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source>Αποτελέσματα εργασίας</source>
        <translation>Results of the work</translation>
    </message>
    <message>
        <source>Αδύνατη η μεταφορά των στοιχείων στο Excel</source>
        <translation>Could not send the data to Excel</translation>
    </message>
    <message>
        <source>Μεταβολή ζήτησης γειτονιάς</source>
        <translation>Change in the neighbourhood&apos;s demand</translation>
    </message>
    <message>
        <source>Εξυπηρέτηση</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Ποσοστό κάλυψης από το συνολικό πληθυσμό</source>
        <translation>Share served of the whole population</translation>
    </message>
    <message>
        <source>Πληθυσμιακή κατηγορία γειτονιάς</source>
        <translation>Population group of the neighbourhood</translation>
    </message>
    <message>
        <source>Εισοδηματική κατηγορία γειτονιάς </source>
        <translation>Income group of the neighbourhood </translation>
    </message>
    <message>
        <source>Ποσοστό κάλυψης από το συνολικό εισόδημα</source>
        <translation>Share served of the whole income</translation>
    </message>
    <message>
        <source>(Δρχ)</source>
        <translation>(Dr)</translation>
    </message>
    <message>
        <source>Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή</source>
        <translation>How much of each area the stores serve</translation>
    </message>
    <message>
        <source>Σημεία πώλησης προϊόντος</source>
        <translation>Points of sale of the product</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Βοηθός εγκατάστασης</source>
        <translation>Setup helper</translation>
    </message>
    <message>
        <source>Εγκατάσταση Πρώτου Telvor</source>
        <translation>Install the first Telvor</translation>
    </message>
    <message>
        <source>Εγακτάσταση δευτέρου telvor</source>
        <translation>Install the second Telvor</translation>
    </message>
    <message>
        <source>Εγκατάσταση τρίτου telvor</source>
        <translation>Install the third Telvor</translation>
    </message>
    <message>
        <source>Έξοδος</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ToolOutput</name>
    <message>
        <source>
Δείτε: telvor2-scenario --help
</source>
        <translation>
See: telvor2-scenario --help
</translation>
    </message>
    <message>
        <source>telvor2-scenario: σφάλμα %1: %2
</source>
        <translation>telvor2-scenario: error %1: %2
</translation>
    </message>
</context>
<context>
    <name>TownCheck</name>
    <message>
        <source>το %1 του «%2» είναι λατινικό</source>
        <translation>the %1 of “%2” is Latin</translation>
    </message>
    <message>
        <source>τα %1 του «%2» είναι λατινικά</source>
        <translation>the %1 of “%2” are Latin</translation>
    </message>
    <message>
        <source>Το όνομα του φύλλου μοιάζει με «%1», αλλά %2· γράψτε το με ελληνικά γράμματα.</source>
        <translation>The sheet&apos;s name looks like “%1”, but %2; write it in Greek letters.</translation>
    </message>
    <message>
        <source>Αυτό το φύλλο δεν ανήκει στο σενάριο· αφαιρέστε το ή δώστε του ξανά το όνομα που είχε. Τα φύλλα του σεναρίου είναι: %1.</source>
        <translation>This sheet does not belong to the scenario; remove it or give it back the name it had. The scenario&apos;s sheets are: %1.</translation>
    </message>
    <message>
        <source>Το φύλλο λείπει από το βιβλίο εργασίας.</source>
        <translation>The sheet is missing from the workbook.</translation>
    </message>
    <message>
        <source>Η επικεφαλίδα μοιάζει με %1, αλλά %2· γράψτε τη με ελληνικά γράμματα.</source>
        <translation>The heading looks like %1, but %2; write it in Greek letters.</translation>
    </message>
    <message>
        <source>Η επικεφαλίδα λείπει· εδώ πρέπει να γράφει %1.</source>
        <translation>The heading is missing; here it must say %1.</translation>
    </message>
    <message>
        <source>Η επικεφαλίδα πρέπει να είναι %1, όχι %2. Οι στήλες μένουν στη σειρά που τις έγραψε η εξαγωγή.</source>
        <translation>The heading must be %1, not %2. The columns stay in the order the export wrote them.</translation>
    </message>
    <message>
        <source>Το κελί είναι έξω από τον πίνακα του φύλλου (στήλες %1 έως %2)· σβήστε το.</source>
        <translation>The cell is outside the sheet&apos;s table (columns %1 to %2); delete it.</translation>
    </message>
    <message>
        <source>Το κελί έχει μορφή ημερομηνίας ή ώρας (%1)· ο αριθμός του δεν είναι αυτός που δείχνει. Δώστε στο κελί μορφή «Γενική» ή «Αριθμός» και γράψτε τον αριθμό.</source>
        <translation>The cell has a date or time format (%1); its number is not the one it shows. Give the cell the format “General” or “Number” and write the number.</translation>
    </message>
    <message>
        <source>Το κελί έχει μορφή αριθμού που το πρόγραμμα δεν διαβάζει (%1)· δώστε στο κελί μορφή «Γενική» ή «Αριθμός».</source>
        <translation>The cell has a number format the program does not read (%1); give the cell the format “General” or “Number”.</translation>
    </message>
    <message>
        <source>Το κελί έχει μορφή ποσοστού (δείχνει %1 %), αλλά εδώ χρειάζεται αριθμός, όχι ποσοστό· δώστε στο κελί μορφή «Γενική» ή «Αριθμός» και γράψτε τον αριθμό.</source>
        <translation>The cell has a percentage format (it shows %1 %), but a number is needed here, not a percentage; give the cell the format “General” or “Number” and write the number.</translation>
    </message>
    <message>
        <source>Το κελί είναι κενό· χρειάζεται αριθμός.</source>
        <translation>The cell is empty; a number is needed.</translation>
    </message>
    <message>
        <source>Το κελί έχει τύπο (=%1) αντί για αριθμό· γράψτε τον ίδιο τον αριθμό.</source>
        <translation>The cell has a formula (=%1) instead of a number; write the number itself.</translation>
    </message>
    <message>
        <source>Το κελί έχει κείμενο (%1) αντί για αριθμό.</source>
        <translation>The cell has text (%1) instead of a number.</translation>
    </message>
    <message>
        <source>Το κελί έχει λογική τιμή (%1) αντί για αριθμό.</source>
        <translation>The cell has a true/false value (%1) instead of a number.</translation>
    </message>
    <message>
        <source>Το κελί έχει σφάλμα (%1) αντί για αριθμό.</source>
        <translation>The cell has an error (%1) instead of a number.</translation>
    </message>
    <message>
        <source>Ο αριθμός %1 δεν είναι ακέραιος· εδώ χρειάζεται ακέραιος (%2).</source>
        <translation>The number %1 is not whole; a whole number is needed here (%2).</translation>
    </message>
    <message>
        <source>Ο αριθμός %1 είναι πολύ μεγάλος για το πρόγραμμα (%2).</source>
        <translation>The number %1 is too big for the program (%2).</translation>
    </message>
    <message>
        <source>Ο αριθμός %1 δεν επιτρέπεται εδώ: %2.</source>
        <translation>The number %1 is not allowed here: %2.</translation>
    </message>
    <message>
        <source>Το %1 δεν είναι %2· γράψτε τον αριθμό 1 έως %3.</source>
        <translation>%1 is not %2; write the number 1 to %3.</translation>
    </message>
    <message>
        <source>%1 από 1 έως %2</source>
        <translation>%1 from 1 to %2</translation>
    </message>
    <message>
        <source>%1 υπάρχει ήδη στη γραμμή %2.</source>
        <translation>%1 is already on row %2.</translation>
    </message>
    <message>
        <source>Λείπει η γραμμή για %1.</source>
        <translation>The row for %1 is missing.</translation>
    </message>
    <message>
        <source>γειτονιά</source>
        <translation>neighbourhood</translation>
    </message>
    <message>
        <source>ο πληθυσμός είναι 0 ή περισσότεροι κάτοικοι</source>
        <translation>the population is 0 or more residents</translation>
    </message>
    <message>
        <source>το εισόδημα είναι μεγαλύτερο από 0</source>
        <translation>the income is more than 0</translation>
    </message>
    <message>
        <source>Η γειτονιά Γ%1</source>
        <translation>Neighbourhood N%1</translation>
    </message>
    <message>
        <source>τη γειτονιά Γ%1</source>
        <translation>neighbourhood N%1</translation>
    </message>
    <message>
        <source>κατάστημα</source>
        <translation>store</translation>
    </message>
    <message>
        <source>η κατηγορία είναι 1, 2 ή 3</source>
        <translation>the category is 1, 2 or 3</translation>
    </message>
    <message>
        <source>η τιμή είναι μεγαλύτερη από 0</source>
        <translation>the price is more than 0</translation>
    </message>
    <message>
        <source>Το κατάστημα Π%1</source>
        <translation>Store S%1</translation>
    </message>
    <message>
        <source>το κατάστημα Π%1</source>
        <translation>store S%1</translation>
    </message>
    <message>
        <source>Το ποσοστό %1 δεν επιτρέπεται: είναι από 0 έως 100.</source>
        <translation>The percentage %1 is not allowed: it is from 0 to 100.</translation>
    </message>
    <message>
        <source>Το κατάστημα Π%1 στην κατηγορία %2</source>
        <translation>Store S%1 in category %2</translation>
    </message>
    <message>
        <source>Λείπει η γραμμή για το κατάστημα Π%1 στην κατηγορία %2.</source>
        <translation>The row for store S%1 in category %2 is missing.</translation>
    </message>
    <message>
        <source>Η γειτονιά Γ%1 εξυπηρετείται συνολικά %2 % από τα πέντε καταστήματα στις αρχικές κατηγορίες τους (κελιά %3)· πάνω από 100 % δεν έχει νόημα.</source>
        <translation>Neighbourhood N%1 is served %2 % in total by the five stores in their starting categories (cells %3); more than 100 % makes no sense.</translation>
    </message>
    <message>
        <source>ο αριθμός της κλάσης</source>
        <translation>the number of the class</translation>
    </message>
    <message>
        <source>η αρχή της κλάσης, ή -1 για την ανοιχτή κλάση</source>
        <translation>the start of the class, or -1 for the open class</translation>
    </message>
    <message>
        <source>το τέλος της κλάσης</source>
        <translation>the end of the class</translation>
    </message>
    <message>
        <source>ένα μέρος του χρώματος είναι από 0 έως 255</source>
        <translation>a part of a colour is from 0 to 255</translation>
    </message>
    <message>
        <source>Η κλάση %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>Το «Από» (%1) είναι μεγαλύτερο από το «Έως» (%2)· η κλάση δεν κρατά καμία τιμή.</source>
        <translation>“From” (%1) is bigger than “To” (%2); the class holds no value.</translation>
    </message>
    <message>
        <source>Δεν υπάρχει ανοιχτή κλάση (με «Από» = -1) για τις τιμές πάνω από τις άλλες κλάσεις· χρειάζεται ακριβώς μία.</source>
        <translation>There is no open class (with “From” = -1) for the values above the other classes; exactly one is needed.</translation>
    </message>
    <message>
        <source>Υπάρχουν %1 ανοιχτές κλάσεις (με «Από» = -1, γραμμές %2)· χρειάζεται ακριβώς μία.</source>
        <translation>There are %1 open classes (with “From” = -1, rows %2); exactly one is needed.</translation>
    </message>
    <message>
        <source>Οι τιμές 0 έως %1 δεν ανήκουν σε καμία κλάση· η πρώτη κλάση αρχίζει από 0.</source>
        <translation>The values 0 to %1 belong to no class; the first class starts from 0.</translation>
    </message>
    <message>
        <source>Οι κλάσεις των γραμμών %1 (%2 έως %3) και %4 (%5 έως %6) επικαλύπτονται.</source>
        <translation>The classes of rows %1 (%2 to %3) and %4 (%5 to %6) overlap.</translation>
    </message>
    <message>
        <source>Οι τιμές %1 έως %2 δεν ανήκουν σε καμία κλάση (ανάμεσα στις γραμμές %3 και %4).</source>
        <translation>The values %1 to %2 belong to no class (between rows %3 and %4).</translation>
    </message>
    <message>
        <source>Η ανοιχτή κλάση (πάνω από %1) επικαλύπτει τις κλάσεις που φτάνουν ως το %2· το «Έως» της πρέπει να είναι %2.</source>
        <translation>The open class (above %1) overlaps the classes that reach up to %2; its “To” must be %2.</translation>
    </message>
    <message>
        <source>Οι τιμές %1 έως %2 δεν ανήκουν σε καμία κλάση· το «Έως» της ανοιχτής κλάσης πρέπει να είναι %3.</source>
        <translation>The values %1 to %2 belong to no class; the “To” of the open class must be %3.</translation>
    </message>
    <message>
        <source>Το φύλλο έχει %1 κλάσεις για %2· το υπόμνημα του χάρτη δείχνει το πολύ %3.</source>
        <translation>The sheet has %1 classes for %2; the map&apos;s legend shows at most %3.</translation>
    </message>
    <message>
        <source>το όριο είναι μεγαλύτερο από 0 καταναλωτές</source>
        <translation>the limit is more than 0 consumers</translation>
    </message>
    <message>
        <source>Η κατηγορία %1</source>
        <translation>Category %1</translation>
    </message>
    <message>
        <source>την κατηγορία %1</source>
        <translation>category %1</translation>
    </message>
    <message>
        <source>Φύλλο «%1»: %2</source>
        <translation>Sheet “%1”: %2</translation>
    </message>
    <message>
        <source>Φύλλο «%1», κελί %2: %3</source>
        <translation>Sheet “%1”, cell %2: %3</translation>
    </message>
    <message>
        <source>τον πληθυσμό</source>
        <translation>the population</translation>
    </message>
    <message>
        <source>το εισόδημα</source>
        <translation>the income</translation>
    </message>
    <message>
        <source>το μερίδιο καταστήματος</source>
        <translation>the store share</translation>
    </message>
</context>
<context>
    <name>TownExport</name>
    <message>
        <source>Γειτονιές</source>
        <translation>Neighbourhoods</translation>
    </message>
    <message>
        <source>Μία γραμμή για κάθε γειτονιά Γ1 έως Γ7: ο πληθυσμός της (κάτοικοι) και το μέσο μηνιαίο εισόδημα ενός νοικοκυριού σε χιλιάδες δραχμές, όπως είναι στην αρχή του μαθήματος.</source>
        <translation>One row for each neighbourhood N1 to N7: its population (residents) and the average monthly income of a household in thousands of drachmas, as they are at the start of the lesson.</translation>
    </message>
    <message>
        <source>Ακέραιοι αριθμοί. Πληθυσμός 0 ή περισσότερο, εισόδημα μεγαλύτερο από 0. Κάθε γειτονιά ακριβώς μία φορά (στη στήλη «Γειτονιά» ο αριθμός 1 έως 7).</source>
        <translation>Whole numbers. Population 0 or more, income more than 0. Each neighbourhood exactly once (in the column “Neighbourhood” the number 1 to 7).</translation>
    </message>
    <message>
        <source>Καταστήματα</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Μία γραμμή για κάθε κατάστημα Π1 έως Π5: η κατηγορία του και η τιμή του προϊόντος σε δραχμές, στην αρχή του μαθήματος.</source>
        <translation>One row for each store S1 to S5: its category and the product&apos;s price in drachmas, at the start of the lesson.</translation>
    </message>
    <message>
        <source>Ακέραιοι αριθμοί. Κατηγορία 1, 2 ή 3· τιμή μεγαλύτερη από 0. Κάθε κατάστημα ακριβώς μία φορά (στη στήλη «Κατάστημα» ο αριθμός 1 έως 5).</source>
        <translation>Whole numbers. Category 1, 2 or 3; price more than 0. Each store exactly once (in the column “Store” the number 1 to 5).</translation>
    </message>
    <message>
        <source>Μερίδια</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>Για κάθε κατάστημα και κάθε κατηγορία 1 έως 3 (15 γραμμές): το ποσοστό κάθε γειτονιάς Γ1 έως Γ7 που εξυπηρετεί το κατάστημα όταν είναι αυτής της κατηγορίας. 0 σημαίνει ότι δεν την εξυπηρετεί.</source>
        <translation>For each store and each category 1 to 3 (15 rows): the percentage of each neighbourhood N1 to N7 the store serves when it is of this category. 0 means it does not serve it.</translation>
    </message>
    <message>
        <source>Ποσοστά από 0 έως 100· επιτρέπονται δεκαδικά. Με κάθε κατάστημα στην αρχική του κατηγορία, καμία γειτονιά δεν εξυπηρετείται πάνω από 100 % συνολικά. Κάθε ζεύγος καταστήματος και κατηγορίας ακριβώς μία φορά.</source>
        <translation>Percentages from 0 to 100; decimals are allowed. With each store in its starting category, no neighbourhood is served more than 100 % in total. Each pair of store and category exactly once.</translation>
    </message>
    <message>
        <source>Χρώματα πληθυσμού, Χρώματα εισοδήματος, Χρώματα μεριδίου</source>
        <translation>Population colours, Income colours, Share colours</translation>
    </message>
    <message>
        <source>Οι κλάσεις χρωμάτων του χάρτη: για τον πληθυσμό των γειτονιών (κάτοικοι), για το εισόδημά τους (χιλ. δρχ.) και για το μερίδιο κάθε καταστήματος στο σύνολο των εξυπηρετούμενων (ακέραιο ποσοστό). Κάθε κλάση κρατά τις τιμές από «Από» έως «Έως», και τις δύο μαζί, και έχει το χρώμα των στηλών Κόκκινο, Πράσινο, Μπλε. Η στήλη «Δείγμα» δείχνει το χρώμα όπως ήταν κατά την εξαγωγή και δεν διαβάζεται πίσω.</source>
        <translation>The map&apos;s colour classes: for the population of the neighbourhoods (residents), for their income (thousand Dr) and for each store&apos;s share of everyone served (a whole percentage). Each class holds the values from “From” to “To”, both included, and has the colour of the columns Red, Green, Blue. The column “Sample” shows the colour as it was at export and is not read back.</translation>
    </message>
    <message>
        <source>Ακέραιοι αριθμοί· χρώματα από 0 έως 255. Οι κλάσεις δεν επικαλύπτονται και δεν αφήνουν κενά ανάμεσά τους· η πρώτη αρχίζει από 0. Ακριβώς μία ανοιχτή κλάση, με «Από» = -1: κρατά όλες τις τιμές πάνω από το δικό της «Έως», που πρέπει να είναι ίσο με το μεγαλύτερο «Έως» των άλλων κλάσεων. Το πολύ 9 κλάσεις για τον πληθυσμό και το εισόδημα, 10 για το μερίδιο. Κάθε αριθμός κλάσης μία φορά.</source>
        <translation>Whole numbers; colours from 0 to 255. The classes do not overlap and leave no gaps between them; the first starts from 0. Exactly one open class, with “From” = -1: it holds all values above its own “To”, which must equal the biggest “To” of the other classes. At most 9 classes for population and income, 10 for the share. Each class number once.</translation>
    </message>
    <message>
        <source>Όρια επιπέδου</source>
        <translation>Level limits</translation>
    </message>
    <message>
        <source>Για κάθε κατηγορία καταστήματος: πόσους καταναλωτές μπορεί να εξυπηρετήσει ένα κατάστημα αυτής της κατηγορίας. Τα αποτελέσματα σημαδεύουν με κόκκινο το κατάστημα που εξυπηρετεί περισσότερους.</source>
        <translation>For each store category: how many consumers a store of this category can serve. The results mark in red the store that serves more.</translation>
    </message>
    <message>
        <source>Ακέραιοι μεγαλύτεροι από 0. Κάθε κατηγορία 1, 2 και 3 ακριβώς μία φορά.</source>
        <translation>Whole numbers more than 0. Each category 1, 2 and 3 exactly once.</translation>
    </message>
    <message>
        <source>Η πόλη του σεναρίου</source>
        <translation>The scenario&apos;s town</translation>
    </message>
    <message>
        <source>Telvor 2ο (Προσφορά - Ζήτηση)</source>
        <translation>Telvor 2 (Supply and Demand)</translation>
    </message>
    <message>
        <source>Αυτό το βιβλίο εργασίας κρατά τα στοιχεία της πόλης που βλέπουν οι μαθητές. Αλλάξτε τους αριθμούς στα φύλλα που ακολουθούν, αποθηκεύστε ως .xlsx και φέρτε το πίσω με την εντολή: telvor2-scenario import ΒΙΒΛΙΟ.xlsx ΣΕΝΑΡΙΟ.mdb</source>
        <translation>This workbook holds the data of the town the pupils see. Change the numbers on the sheets that follow, save as .xlsx and bring it back with the command: telvor2-scenario import WORKBOOK.xlsx SCENARIO.mdb</translation>
    </message>
    <message>
        <source>Μην αλλάζετε τα ονόματα των φύλλων, τις επικεφαλίδες της πρώτης γραμμής ή τη σειρά των στηλών, και μην προσθέτετε φύλλα. Γράφετε μόνο αριθμούς: όχι τύπους, όχι κείμενο. Αν κάτι δεν είναι σωστό, η εντολή τα λέει όλα μαζί, με φύλλο και κελί, και δεν αλλάζει τίποτα.</source>
        <translation>Do not change the names of the sheets, the headings of the first row or the order of the columns, and do not add sheets. Write only numbers: no formulas, no text. If something is not right, the command says it all at once, with sheet and cell, and changes nothing.</translation>
    </message>
    <message>
        <source>Οι θέσεις των καταστημάτων στον χάρτη και οι ακτίνες των κύκλων εξυπηρέτησης δεν είναι εδώ: μένουν όπως είναι στο σενάριο. Όλες οι τιμές εδώ είναι οι αρχικές· όταν ανοίγει η ανάλυση, οι τρέχουσες τιμές ξεκινούν ίσες με αυτές.</source>
        <translation>The places of the stores on the map and the radii of the service circles are not here: they stay as they are in the scenario. All values here are the starting ones; when the analysis opens, the current values start equal to them.</translation>
    </message>
    <message>
        <source>Φύλλο</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Τι κρατά</source>
        <translation>What it holds</translation>
    </message>
    <message>
        <source>Κανόνες</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>το export θέλει ένα ΣΕΝΑΡΙΟ και ένα ΠΟΛΗ.xlsx</source>
        <translation>export needs a SCENARIO and a TOWN.xlsx</translation>
    </message>
    <message>
        <source>δεν βρέθηκε το αρχείο του σεναρίου: %1</source>
        <translation>scenario file not found: %1</translation>
    </message>
    <message>
        <source>%1: το σενάριο έχει προβλήματα· δεν γράφτηκε βιβλίο εργασίας.
</source>
        <translation>%1: the scenario has problems; no workbook was written.
</translation>
    </message>
    <message>
        <source>Το %1 γράφτηκε από το %2.
</source>
        <translation>%1 was written from %2.
</translation>
    </message>
    <message>
        <source>το %1 υπάρχει ήδη· το export δεν γράφει ποτέ πάνω σε βιβλίο εργασίας (μπορεί να έχει αλλαγές σας) χωρίς --force: διαλέξτε άλλο όνομα ή σβήστε το</source>
        <translation>%1 already exists; export never writes over a workbook (it may have your changes) without --force: choose another name or delete it</translation>
    </message>
</context>
<context>
    <name>TownImport</name>
    <message>
        <source>το import θέλει ένα ΠΟΛΗ.xlsx και ένα ΣΕΝΑΡΙΟ</source>
        <translation>import needs a TOWN.xlsx and a SCENARIO</translation>
    </message>
    <message>
        <source>δεν βρέθηκε το βιβλίο εργασίας: %1</source>
        <translation>workbook not found: %1</translation>
    </message>
    <message>
        <source>το %1 δεν είναι αρχείο</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>το %1 δεν υπάρχει και δεν βρέθηκε ούτε το σενάριο του προγράμματος για να ξεκινήσει από αυτό: %2</source>
        <translation>%1 does not exist and the program&apos;s scenario to start from was not found either: %2</translation>
    </message>
    <message>
        <source>%1 %2· το %3 δεν άλλαξε.
</source>
        <translation>%1 %2; %3 did not change.
</translation>
    </message>
    <message>
        <source>πρόβλημα</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>προβλήματα</source>
        <translation>problems</translation>
    </message>
    <message>
        <source>Το %1 γράφτηκε από το %2 (οι τρέχουσες τιμές ίσες με τις αρχικές).
</source>
        <translation>%1 was written from %2 (the current values equal to the starting ones).
</translation>
    </message>
    <message>
        <source>το telvor2 (διεργασία %1)</source>
        <translation>telvor2 (process %1)</translation>
    </message>
    <message>
        <source>το telvor2</source>
        <translation>telvor2</translation>
    </message>
    <message>
        <source>Το %1 είναι ανοιχτό: το χρησιμοποιεί %2, που τρέχει τώρα. Κλείστε το πρόγραμμα και δώστε ξανά την εισαγωγή· το %1 δεν άλλαξε.
</source>
        <translation>%1 is open: %2 is running on it now. Close the program and run the import again; %1 was not changed.
</translation>
    </message>
</context>
<context>
    <name>TownWorkbook</name>
    <message>
        <source>Ο πίνακας του σεναρίου δεν διαβάζεται: %1</source>
        <translation>The scenario&apos;s table cannot be read: %1</translation>
    </message>
    <message>
        <source>Το σενάριο δεν ανοίγει: %1</source>
        <translation>The scenario does not open: %1</translation>
    </message>
    <message>
        <source>Κλάση</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Από</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Έως</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Κόκκινο</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Πράσινο</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Μπλε</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Δείγμα</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Κατάστημα</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Κατηγορία</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Γ%1 (%)</source>
        <translation>N%1 (%)</translation>
    </message>
    <message>
        <source>Οδηγίες</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Γειτονιές</source>
        <translation>Neighbourhoods</translation>
    </message>
    <message>
        <source>Γειτονιά</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Πληθυσμός (κάτοικοι)</source>
        <translation>Population (residents)</translation>
    </message>
    <message>
        <source>Εισόδημα (χιλ. δρχ. τον μήνα)</source>
        <translation>Income (thousand Dr a month)</translation>
    </message>
    <message>
        <source>Καταστήματα</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Κατηγορία (1 έως 3)</source>
        <translation>Category (1 to 3)</translation>
    </message>
    <message>
        <source>Τιμή προϊόντος (δρχ.)</source>
        <translation>Product price (Dr)</translation>
    </message>
    <message>
        <source>Μερίδια</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>Χρώματα πληθυσμού</source>
        <translation>Population colours</translation>
    </message>
    <message>
        <source>Χρώματα εισοδήματος</source>
        <translation>Income colours</translation>
    </message>
    <message>
        <source>Χρώματα μεριδίου</source>
        <translation>Share colours</translation>
    </message>
    <message>
        <source>Όρια επιπέδου</source>
        <translation>Level limits</translation>
    </message>
    <message>
        <source>Όριο (καταναλωτές)</source>
        <translation>Limit (consumers)</translation>
    </message>
    <message>
        <source>Γ</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Π</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>Το βίντεο δεν μπορεί να παιχτεί: λείπει ή είναι χαλασμένο το πρόσθετο αναπαραγωγής του προγράμματος (%1).</source>
        <translation>The video cannot be played: the program&apos;s playback add-on is missing or damaged (%1).</translation>
    </message>
</context>
<context>
    <name>WorkCommands</name>
    <message>
        <source>δεν βρέθηκε ο φάκελος ή το αρχείο %1</source>
        <translation>folder or file not found: %1</translation>
    </message>
    <message>
        <source>παραλείπεται το αρχείο %1: %2</source>
        <translation>skipping the file %1: %2</translation>
    </message>
    <message>
        <source>το worksheet θέλει μια ΕΡΓΑΣΙΑ ή έναν ΦΑΚΕΛΟ και --pdf ΑΡΧΕΙΟ.pdf</source>
        <translation>worksheet needs a WORK or a FOLDER and --pdf FILE.pdf</translation>
    </message>
    <message>
        <source>δεν βρέθηκε καμία εργασία που να διαβάζεται στο %1· δεν γράφτηκε τίποτα.</source>
        <translation>no work that can be read was found in %1; nothing was written.</translation>
    </message>
    <message>
        <source>%1: %2 σελίδες</source>
        <translation>%1: %2 pages</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Χρήστης</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Αλλαγές</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Π1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Π2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Π3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Π4</source>
        <translation>S4</translation>
    </message>
    <message>
        <source>Π5</source>
        <translation>S5</translation>
    </message>
    <message>
        <source>Μεταβολή συνόλου</source>
        <translation>Change of the total</translation>
    </message>
    <message>
        <source>Ανάλυση</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Πολυκατάστημα</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Μαθητές</source>
        <translation>Pupils</translation>
    </message>
    <message>
        <source>Ελάχιστο</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <source>Διάμεσος</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Μέγιστο</source>
        <translation>Biggest</translation>
    </message>
    <message>
        <source>Π%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Σύνοψη</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Η τάξη</source>
        <translation>The class</translation>
    </message>
    <message>
        <source>δεν ήταν δυνατή η δημιουργία του PDF %1</source>
        <translation>could not create the PDF %1</translation>
    </message>
    <message>
        <source>Σύνοψη της τάξης</source>
        <translation>Summary of the class</translation>
    </message>
    <message>
        <source>το class θέλει έναν ή περισσότερους ΦΑΚΕΛΟΥΣ και --out ΑΡΧΕΙΟ.xlsx ή .pdf</source>
        <translation>class needs one or more FOLDERS and --out FILE.xlsx or .pdf</translation>
    </message>
    <message>
        <source>το αρχείο της τάξης πρέπει να τελειώνει σε .xlsx ή .pdf: %1</source>
        <translation>the class file must end in .xlsx or .pdf: %1</translation>
    </message>
    <message>
        <source>η επισκόπηση της τάξης δεν γράφτηκε, για να μη λείπουν μαθητές.</source>
        <translation>the overview of the class was not written, so that no pupils are missing.</translation>
    </message>
    <message>
        <source>δεν βρέθηκε καμία εργασία που να διαβάζεται· δεν γράφτηκε τίποτα.</source>
        <translation>no work that can be read was found; nothing was written.</translation>
    </message>
    <message>
        <source>%1: %2 εργασίες από %3 αρχεία%4</source>
        <translation>%1: %2 pieces of work from %3 files%4</translation>
    </message>
    <message>
        <source>, %1 αρχεία παραλείφθηκαν</source>
        <translation>, %1 files skipped</translation>
    </message>
    <message>
        <source>worksheet  Γράφει ξανά το φύλλο εργασίας ενός μαθητή από την εργασία που
       κρατά το πρόγραμμα κάθε φορά που μια ανάλυση με αλλαγές έφτασε στα
       αποτελέσματα (στον φάκελο $XDG_DATA_HOME/telvor2/work/ του μαθητή, ένα
       αρχείο για κάθε φορά, με το είδος της ανάλυσης και την ώρα στο όνομα):
         telvor2-scenario worksheet ΕΡΓΑΣΙΑ --pdf ΕΞΟΔΟΣ.pdf
         telvor2-scenario worksheet ΦΑΚΕΛΟΣ --pdf ΕΞΟΔΟΣ.pdf   (μία σελίδα ανά εργασία,
                                       κατά είδος ανάλυσης και κατά σειρά χρόνου)
       Κωδικός εξόδου 0: γράφτηκε· 1: καμία εργασία που να διαβάζεται ή η
       εγγραφή απέτυχε (δεν γράφεται τίποτα)· 2: λάθος όρισμα ή το ΕΞΟΔΟΣ.pdf
       υπάρχει ήδη.

class  Η εικόνα της τάξης: ένα βιβλίο εργασίας με ένα φύλλο για κάθε είδος
       ανάλυσης (μία γραμμή ανά μαθητή, από την πιο πρόσφατη εργασία του:
       όνομα, πλήθος αλλαγών, οι τελικές τιμές των πέντε καταστημάτων, η
       μεταβολή του συνόλου) και ένα φύλλο σύνοψης (για κάθε κατάστημα η
       μικρότερη, η διάμεση και η μεγαλύτερη τελική τιμή της τάξης):
         telvor2-scenario class ΦΑΚΕΛΟΣ... --out ΤΑΞΗ.xlsx   (ή ΤΑΞΗ.pdf)
       Κάθε ΦΑΚΕΛΟΣ είναι ο φάκελος εργασιών, ο φάκελος δεδομένων ή ο
       προσωπικός φάκελος ενός μαθητή (ή ένα μοτίβο σε εισαγωγικά, π.χ.
       &apos;/home/*&apos;). Κατεστραμμένα ή ξένα αρχεία, σωλήνες, συσκευές και ονόματα
       που δεν είναι UTF-8 αναφέρονται και παραλείπονται.
       Αν ένας ΦΑΚΕΛΟΣ δεν υπάρχει, αν δεν βρεθεί καμία εργασία ή αν αποτύχει
       η εγγραφή, δεν γράφεται τίποτα (κωδικός εξόδου 1). Ένα κείμενο μεγαλύτερο
       από 32 767 χαρακτήρες (όσους χωρά ένα κελί) γράφεται κομμένο, με «…» στο
       τέλος, και το κελί του αναφέρεται.

       Το worksheet και το class δεν γράφουν ποτέ πάνω σε αρχείο που υπάρχει
       (κωδικός εξόδου 2) εκτός αν δοθεί --force· και τότε ένας σύνδεσμος σε
       εκείνο το όνομα αντικαθίσταται ο ίδιος, ενώ το αρχείο όπου δείχνει μένει
       όπως ήταν. Το αρχείο γράφεται πρώτα με προσωρινό όνομα στον ίδιο φάκελο
       και παίρνει το όνομά του μόνο όταν είναι πλήρες.

</source>
        <translation>worksheet  Writes a pupil&apos;s worksheet again from the work the program keeps
       each time an analysis with changes reached the results (in the
       pupil&apos;s folder $XDG_DATA_HOME/telvor2/work/, one file for each time,
       named by the kind of analysis and the time):
         telvor2-scenario worksheet WORK --pdf OUTPUT.pdf
         telvor2-scenario worksheet FOLDER --pdf OUTPUT.pdf   (one page per piece of work,
                                       by kind of analysis and in order of time)
       Exit code 0: written; 1: no work that can be read or writing failed
       (nothing is written); 2: wrong argument or OUTPUT.pdf exists
       already.

class  The picture of the class: a workbook with one sheet for each kind of
       analysis (one row per pupil, from the pupil&apos;s latest work: name,
       number of changes, the final values of the five stores, the change
       of the total) and a summary sheet (for each store the smallest, the
       median and the biggest final value of the class):
         telvor2-scenario class FOLDER... --out CLASS.xlsx   (or CLASS.pdf)
       Each FOLDER is the work folder, the data folder or the home folder
       of a pupil (or a pattern in quotes, for example &apos;/home/*&apos;). Damaged
       or foreign files, pipes, devices and names that are not UTF-8 are
       reported and skipped. If a FOLDER does not exist, if no work is found
       or if writing fails, nothing is written (exit code 1). A text longer
       than 32 767 characters (what a cell holds) is written cut, with «…»
       at the end, and its cell is named.

       worksheet and class never write over a file that exists (exit code
       2) unless --force is given; and then a link at that name is replaced
       itself, while the file it points at stays as it was. The file is
       first written under a temporary name in the same folder and takes
       its name only when complete.

</translation>
    </message>
    <message>
        <source>Διαλέξτε άλλο όνομα ή δώστε --force για να αντικατασταθεί.</source>
        <translation>Choose another name, or give --force to replace it.</translation>
    </message>
    <message>
        <source>στο φύλλο «%1», κελί %2: το κείμενο «%3» έχει %4 χαρακτήρες, περισσότερους από όσους χωρά ένα κελί (%5)· γράφτηκε κομμένο.</source>
        <translation>in the sheet «%1», cell %2: the text «%3» has %4 characters, more than a cell holds (%5); it was written cut.</translation>
    </message>
</context>
<context>
    <name>WorkRecord</name>
    <message>
        <source>λείπει ή δεν είναι αριθμός: %1</source>
        <translation>missing or not a number: %1</translation>
    </message>
    <message>
        <source>μη αποδεκτή τιμή: %1</source>
        <translation>value not allowed: %1</translation>
    </message>
    <message>
        <source>λείπει ή είναι ελλιπές: %1</source>
        <translation>missing or incomplete: %1</translation>
    </message>
    <message>
        <source>Πληθυσμός</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Κατηγορία Πολυκαταστήματος</source>
        <translation>Store category</translation>
    </message>
    <message>
        <source>Τιμή Προϊόντος</source>
        <translation>Product price</translation>
    </message>
    <message>
        <source>Εποχικότητα</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Ανάλυση %1</source>
        <translation>Analysis %1</translation>
    </message>
    <message>
        <source>%1 (Υπολογισμός εξυπηρέτησης σύμφωνα με: %2)</source>
        <translation>%1 (Service worked out by: %2)</translation>
    </message>
    <message>
        <source>Καταναλωτές</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source>Κατηγορία - καταναλωτές</source>
        <translation>Category - consumers</translation>
    </message>
    <message>
        <source>Κατηγορία - εισόδημα</source>
        <translation>Category - income</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η εγγραφή του αρχείου %1: ο φάκελος λείπει ή δεν δέχεται αρχεία, ή ο δίσκος είναι γεμάτος.</source>
        <translation>Could not write the file %1: the folder is missing or does not accept files, or the disk is full.</translation>
    </message>
    <message>
        <source>Telvor 2ο (Προσφορά - Ζήτηση) · Version 1.00</source>
        <translation>Telvor 2 (Supply and Demand) · Version 1.00</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατό να φτιαχτεί ο φάκελος %1.</source>
        <translation>Could not make the folder %1.</translation>
    </message>
    <message>
        <source>δεν διαβάζεται (δεν υπάρχει ή δεν επιτρέπεται η ανάγνωσή του)</source>
        <translation>cannot be read (it does not exist or reading it is not allowed)</translation>
    </message>
    <message>
        <source>δεν είναι εργασία του προγράμματος (πολύ μεγάλο αρχείο)</source>
        <translation>is not a piece of work of the program (file too big)</translation>
    </message>
    <message>
        <source>είναι κατεστραμμένο (λάθος στον χαρακτήρα %1 του αρχείου)</source>
        <translation>is damaged (mistake at character %1 of the file)</translation>
    </message>
    <message>
        <source>δεν είναι εργασία του προγράμματος</source>
        <translation>is not a piece of work of the program</translation>
    </message>
    <message>
        <source>είναι εργασία άλλης έκδοσης του προγράμματος</source>
        <translation>is a piece of work of another version of the program</translation>
    </message>
    <message>
        <source>ανάλυση</source>
        <translation>analysis</translation>
    </message>
    <message>
        <source>απάντηση</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>επιλογή εποχικότητας</source>
        <translation>seasons choice</translation>
    </message>
    <message>
        <source>πολυκατάστημα</source>
        <translation>store</translation>
    </message>
    <message>
        <source>λείπει η ημερομηνία</source>
        <translation>the date is missing</translation>
    </message>
    <message>
        <source>αρχικές τιμές</source>
        <translation>starting values</translation>
    </message>
    <message>
        <source>τελικές τιμές</source>
        <translation>final values</translation>
    </message>
    <message>
        <source>κατηγορίες</source>
        <translation>categories</translation>
    </message>
    <message>
        <source>όρια</source>
        <translation>limits</translation>
    </message>
    <message>
        <source>λείπουν οι αλλαγές</source>
        <translation>the changes are missing</translation>
    </message>
    <message>
        <source>κατεστραμμένη αλλαγή</source>
        <translation>damaged change</translation>
    </message>
    <message>
        <source>αλλαγή</source>
        <translation>change</translation>
    </message>
    <message>
        <source>λείπει η ανάλυση ανά γειτονιά</source>
        <translation>the breakdown by neighbourhood is missing</translation>
    </message>
    <message>
        <source>κατεστραμμένη ανάλυση ανά γειτονιά</source>
        <translation>damaged breakdown by neighbourhood</translation>
    </message>
    <message>
        <source>ανάλυση ανά γειτονιά</source>
        <translation>breakdown by neighbourhood</translation>
    </message>
    <message>
        <source>είναι κατεστραμμένο (%1)</source>
        <translation>is damaged (%1)</translation>
    </message>
    <message>
        <source>φάκελος</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>σωλήνας</source>
        <translation>pipe</translation>
    </message>
    <message>
        <source>συσκευή</source>
        <translation>device</translation>
    </message>
    <message>
        <source>υποδοχή</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>ειδικό αρχείο</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>δεν είναι κανονικό αρχείο αλλά %1· δεν διαβάζεται</source>
        <translation>is not a regular file but a %1; not read</translation>
    </message>
    <message>
        <source>το όνομα του αρχείου δεν είναι έγκυρο κείμενο UTF-8· δεν διαβάζεται (μετονομάστε το)</source>
        <translation>the file name is not valid UTF-8 text; not read (rename it)</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>Δεν ήταν δυνατό να γίνει το αντίγραφο των στοιχείων της πόλης στον φάκελο %1. Ελέγξτε ότι ο φάκελος μπορεί να φτιαχτεί, ότι μπορείτε να γράψετε σε αυτόν και ότι ο δίσκος έχει ελεύθερο χώρο.</source>
        <translation>Could not make the copy of the town&apos;s data in the folder %1. Check that the folder can be made, that you can write in it and that the disk has free space.</translation>
    </message>
    <message>
        <source>Δεν βρέθηκε το αρχείο με τα στοιχεία της πόλης (%1).</source>
        <translation>The file with the town&apos;s data was not found (%1).</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>Π%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Σημεία πώλησης προϊόντος</source>
        <translation>Points of sale of the product</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Telvor 2ο (Προσφορά - Ζήτηση)</source>
        <translation>Telvor 2 (Supply and Demand)</translation>
    </message>
    <message>
        <source>Ανάλυση:</source>
        <translation>Analysis:</translation>
    </message>
    <message>
        <source>Όνομα:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ημερομηνία:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Οι αλλαγές μου (%1)</source>
        <translation>My changes (%1)</translation>
    </message>
    <message>
        <source>Δεν έγινε καμία αλλαγή σε αυτή την ανάλυση.</source>
        <translation>No change was made in this analysis.</translation>
    </message>
    <message>
        <source>Α/Α</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Αλλαγή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Από</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Σε</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Π1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Π2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Π3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Π4</source>
        <translation>S4</translation>
    </message>
    <message>
        <source>Π5</source>
        <translation>S5</translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Οι πρώτες %1 αλλαγές δεν χωρούν στη σελίδα· εδώ είναι οι τελευταίες %2.</source>
        <translation>The first %1 changes do not fit on the page; here are the last %2.</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Καταναλωτές</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source>Αποτελέσματα (%1)</source>
        <translation>Results (%1)</translation>
    </message>
    <message>
        <source>Ανάλυση ανά γειτονιά: Π%1</source>
        <translation>Breakdown by neighbourhood: S%1</translation>
    </message>
    <message>
        <source>Π</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Αρχική</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Μεταβολή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Με κόκκινο: πάνω από το όριο της κατηγορίας του.</source>
        <translation>In red: above the limit of its category.</translation>
    </message>
    <message>
        <source>Γ%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>Γειτονιά</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Δεν εξυπηρετεί καμία γειτονιά.</source>
        <translation>It serves no neighbourhood.</translation>
    </message>
    <message>
        <source>Δεν εξυπηρετεί: %1.</source>
        <translation>It does not serve: %1.</translation>
    </message>
    <message>
        <source>Γραφήματα</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Αρχική Κατάσταση</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική Κατάσταση</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Χρήστης: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η δημιουργία του αρχείου PDF %1.</source>
        <translation>Could not create the PDF file %1.</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>Το βιβλίο εργασίας έχει %1 μέρη μέσα του· ένα βιβλίο αυτού του σεναρίου έχει λίγες δεκάδες. Δεν διαβάστηκε.</source>
        <translation>The workbook has %1 parts inside; a workbook of this scenario has a few dozen. It was not read.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι υπολογιστικό φύλλο OpenDocument (.ods) με όνομα .xlsx, όχι βιβλίο εργασίας .xlsx. Ανοίξτε το στο LibreOffice Calc και αποθηκεύστε το με «Αποθήκευση ως», τύπος «Excel 2007-365 (.xlsx)».</source>
        <translation>The file is an OpenDocument spreadsheet (.ods) named .xlsx, not an .xlsx workbook. Open it in LibreOffice Calc and save it with “Save As”, type “Excel 2007-365 (.xlsx)”.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας έχει περισσότερα από %1 φύλλα.</source>
        <translation>The workbook has more than %1 sheets.</translation>
    </message>
    <message>
        <source>Το φύλλο δεν βρίσκεται μέσα στο αρχείο.</source>
        <translation>The sheet is not inside the file.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας έχει κωδικό πρόσβασης (password) και είναι κρυπτογραφημένο, οπότε δεν διαβάζεται. Ανοίξτε το με τον κωδικό, αφαιρέστε τον κωδικό και αποθηκεύστε το ξανά ως .xlsx.</source>
        <translation>The workbook has a password and is encrypted, so it cannot be read. Open it with the password, remove the password and save it again as .xlsx.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι βιβλίο εργασίας παλιού τύπου (.xls), όχι .xlsx. Ανοίξτε το και αποθηκεύστε το ως «Excel 2007-365 (.xlsx)».</source>
        <translation>The file is an old-type workbook (.xls), not .xlsx. Open it and save it as “Excel 2007-365 (.xlsx)”.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν είναι βιβλίο εργασίας .xlsx: δεν ανοίγει ως αρχείο zip.</source>
        <translation>The file is not an .xlsx workbook: it does not open as a zip file.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας δεν έχει το μέρος %1· δεν είναι αρχείο .xlsx ή είναι κατεστραμμένο.</source>
        <translation>The workbook does not have the part %1; it is not an .xlsx file or it is damaged.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας έχει κωδικό πρόσβασης (password) και είναι κρυπτογραφημένο, οπότε δεν διαβάζεται. Αφαιρέστε τον κωδικό και αποθηκεύστε το ξανά ως .xlsx.</source>
        <translation>The workbook has a password and is encrypted, so it cannot be read. Remove the password and save it again as .xlsx.</translation>
    </message>
    <message>
        <source>Το μέρος %1 του βιβλίου εργασίας δεν διαβάζεται· είναι κατεστραμμένο.</source>
        <translation>The part %1 of the workbook cannot be read; it is damaged.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας ξεπερνά τα %1 MB όταν αποσυμπιεστεί· ένα βιβλίο αυτού του σεναρίου είναι λίγα KB. Δεν διαβάστηκε.</source>
        <translation>The workbook is bigger than %1 MB when unpacked; a workbook of this scenario is a few KB. It was not read.</translation>
    </message>
    <message>
        <source>Το μέρος %1 του βιβλίου εργασίας είναι κατεστραμμένο.</source>
        <translation>The part %1 of the workbook is damaged.</translation>
    </message>
    <message>
        <source>Το μέρος %1 περιέχει ορισμό τύπου εγγράφου (DTD) ή οντότητες· ένα βιβλίο εργασίας δεν τα χρειάζεται και δεν διαβάζονται.</source>
        <translation>The part %1 contains a document type definition (DTD) or entities; a workbook does not need them and they are not read.</translation>
    </message>
    <message>
        <source>Το μέρος %1 δεν είναι σωστό XML (γραμμή %2: %3).</source>
        <translation>The part %1 is not correct XML (line %2: %3).</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας έχει περισσότερα από %1 κείμενα· ένα βιβλίο αυτού του σεναρίου έχει λίγες δεκάδες. Δεν διαβάστηκε.</source>
        <translation>The workbook has more than %1 texts; a workbook of this scenario has a few dozen. It was not read.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας έχει περισσότερες από %1 μορφές κελιών. Δεν διαβάστηκε.</source>
        <translation>The workbook has more than %1 cell formats. It was not read.</translation>
    </message>
    <message>
        <source>Το φύλλο έχει κελί με άκυρη θέση %1.</source>
        <translation>The sheet has a cell with an invalid place %1.</translation>
    </message>
    <message>
        <source>Το φύλλο έχει στοιχεία πέρα από τη γραμμή %1 ή τη στήλη %2· τα στοιχεία του σεναρίου χωρούν σε λίγες γραμμές. Σβήστε ό,τι περισσεύει.</source>
        <translation>The sheet has data beyond row %1 or column %2; the scenario&apos;s data fits in a few rows. Delete what is left over.</translation>
    </message>
    <message>
        <source>Το φύλλο έχει περισσότερα από %1 γεμάτα κελιά· δεν διαβάστηκε πιο πέρα.</source>
        <translation>The sheet has more than %1 filled cells; it was not read any further.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν υπάρχει.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>clsPopulation</name>
    <message>
        <source>Στο αρχείο με τα στοιχεία της πόλης η θέση ή το μέγεθος ενός κύκλου εξυπηρέτησης είναι πολύ μεγάλος αριθμός.</source>
        <translation>In the file with the town&apos;s data, the place or the size of a service circle is too big a number.</translation>
    </message>
    <message>
        <source>Στα στοιχεία της πόλης λείπουν τα ποσοστά εξυπηρέτησης του πολυκαταστήματος Π%1 για την κατηγορία %2 (την %3 κατηγορία του).</source>
        <translation>The town&apos;s data is missing the service shares of store S%1 for category %2 (its %3 category).</translation>
    </message>
    <message>
        <source>χωρίς αριθμό</source>
        <translation>without a number</translation>
    </message>
    <message>
        <source>αρχική</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>τωρινή</source>
        <translation>current</translation>
    </message>
</context>
<context>
    <name>clsSolve</name>
    <message>
        <source>Στα στοιχεία της πόλης λείπει η γειτονιά Γ%1, γι&apos; αυτό η ζήτηση δεν μπορεί να υπολογιστεί.</source>
        <translation>The town&apos;s data is missing neighbourhood N%1, so the demand cannot be worked out.</translation>
    </message>
    <message>
        <source>Στα στοιχεία της πόλης λείπει το πολυκατάστημα Π%1, γι&apos; αυτό η ζήτηση δεν μπορεί να υπολογιστεί.</source>
        <translation>The town&apos;s data is missing store S%1, so the demand cannot be worked out.</translation>
    </message>
    <message>
        <source>Στα στοιχεία της πόλης δεν υπάρχει καμία γειτονιά, γι&apos; αυτό η ζήτηση δεν μπορεί να υπολογιστεί.</source>
        <translation>The town&apos;s data has no neighbourhood, so the demand cannot be worked out.</translation>
    </message>
    <message>
        <source>Στα στοιχεία της πόλης δεν υπάρχει κανένα πολυκατάστημα, γι&apos; αυτό η ζήτηση δεν μπορεί να υπολογιστεί.</source>
        <translation>The town&apos;s data has no store, so the demand cannot be worked out.</translation>
    </message>
    <message>
        <source>Οι αριθμοί έγιναν πολύ μεγάλοι και η ζήτηση δεν μπορεί να υπολογιστεί. Δοκιμάστε μικρότερους αριθμούς.</source>
        <translation>The numbers became too big and the demand cannot be worked out. Try smaller numbers.</translation>
    </message>
    <message>
        <source>Δεν υπάρχει θέση για τα αποτελέσματα του πολυκαταστήματος Π%1.</source>
        <translation>There is no place for the results of store S%1.</translation>
    </message>
    <message>
        <source>Η αρχική τιμή του προϊόντος στο πολυκατάστημα Π%1 είναι 0. Η ζήτηση υπολογίζεται συγκρίνοντας τη νέα τιμή με την αρχική, και αυτό δεν γίνεται όταν η αρχική τιμή είναι 0.</source>
        <translation>The starting price of the product at store S%1 is 0. Demand is worked out by comparing the new price with the starting one, and that cannot be done when the starting price is 0.</translation>
    </message>
    <message>
        <source>Τα εισοδήματα όλων των γειτονιών μαζί κάνουν 0, οπότε η μεταβολή ανάλογα με το εισόδημα δεν μπορεί να υπολογιστεί.</source>
        <translation>The incomes of all neighbourhoods together add up to 0, so a change in line with income cannot be worked out.</translation>
    </message>
    <message>
        <source>Η καμπύλη ζήτησης χρειάζεται θετικό βήμα και αρχή όχι μετά το τέλος.</source>
        <translation>The demand curve needs a positive step and a start that is not after the end.</translation>
    </message>
    <message>
        <source>Δεν υπάρχει τρόπος εποχικότητας με αριθμό %1.</source>
        <translation>There is no seasons option with number %1.</translation>
    </message>
</context>
<context>
    <name>dataEnv</name>
    <message>
        <source>tbl_SuperCategories (πολυκατάστημα στην αρχική του κατηγορία)</source>
        <translation>tbl_SuperCategories (store in its starting category)</translation>
    </message>
    <message>
        <source>tbl_SuperCategories (πολυκατάστημα στην τρέχουσα κατηγορία του)</source>
        <translation>tbl_SuperCategories (store in its current category)</translation>
    </message>
    <message>
        <source>tbl_Super / tbl_SuperCategories (πολυκατάστημα στην τρέχουσα κατηγορία του)</source>
        <translation>tbl_Super / tbl_SuperCategories (store in its current category)</translation>
    </message>
</context>
<context>
    <name>frmAction</name>
    <message>
        <source>Πληροφορίες: οι πέντε παράμετροι</source>
        <translation>Information: the five things you can change</translation>
    </message>
    <message>
        <source>Πληθυσμός</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Τιμή Προϊόντος</source>
        <translation>Product price</translation>
    </message>
    <message>
        <source>Εποχικότητα</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Κατηγορία Πολυκαταστήματος</source>
        <translation>Store category</translation>
    </message>
</context>
<context>
    <name>frmAnalyze</name>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Εποχικότητα</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Αποτελέσματα</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Κλείσιμο του πίνακα εποχικότητας</source>
        <translation>Close the seasons panel</translation>
    </message>
    <message>
        <source>Τα αποτελέσματα δεν μπόρεσαν να εμφανιστούν.
(%1)</source>
        <translation>The results could not be shown.
(%1)</translation>
    </message>
    <message>
        <source>Η τιμή που δώσατε είναι πολύ μεγάλη για τον υπολογισμό της ζήτησης. Κρατήθηκε η προηγούμενη τιμή· δοκιμάστε έναν μικρότερο αριθμό.</source>
        <translation>The value you gave is too big for working out the demand. The previous value was kept; try a smaller number.</translation>
    </message>
    <message>
        <source>Η αλλαγή δεν μπόρεσε να γίνει· κρατήθηκε η προηγούμενη τιμή.

%1</source>
        <translation>The change could not be made; the previous value was kept.

%1</translation>
    </message>
    <message>
        <source>Ο χρωματισμός των κύκλων δεν έχει ξεκινήσει.</source>
        <translation>The colouring of the circles has not started.</translation>
    </message>
</context>
<context>
    <name>frmAnalyzeCards</name>
    <message>
        <source>Π%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Καταναλωτές</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source> τιμή</source>
        <translation> price</translation>
    </message>
    <message>
        <source>Καμπύλη ζήτησης του %1, τιμή %2 Δρχ</source>
        <translation>Demand curve of %1, price %2 Dr</translation>
    </message>
    <message>
        <source>%1 του %2 ανά γειτονιά</source>
        <translation>%1 of %2 by neighbourhood</translation>
    </message>
    <message>
        <source>Γράφημα: %1 του %2 ανά γειτονιά, πριν και μετά</source>
        <translation>Chart: %1 of %2 by neighbourhood, before and after</translation>
    </message>
    <message>
        <source>%1 του %2 ανά γειτονιά: πριν</source>
        <translation>%1 of %2 by neighbourhood: before</translation>
    </message>
    <message>
        <source>%1 του %2 ανά γειτονιά: μετά</source>
        <translation>%1 of %2 by neighbourhood: after</translation>
    </message>
    <message>
        <source>Γράφημα: %1 του %2 ανά γειτονιά, πριν</source>
        <translation>Chart: %1 of %2 by neighbourhood, before</translation>
    </message>
    <message>
        <source>Γράφημα: %1 του %2 ανά γειτονιά, μετά</source>
        <translation>Chart: %1 of %2 by neighbourhood, after</translation>
    </message>
</context>
<context>
    <name>frmAnalyzeCharts</name>
    <message>
        <source> Γ1  Γ2  Γ3  Γ4  Γ5  Γ6  Γ7</source>
        <translation> N1  N2  N3  N4  N5  N6  N7</translation>
    </message>
    <message>
        <source>Γράφημα: Αρχική Κατάσταση</source>
        <translation>Chart: Before</translation>
    </message>
    <message>
        <source>Γράφημα: Τελική Κατάσταση</source>
        <translation>Chart: After</translation>
    </message>
    <message>
        <source>Αρχική Κατάσταση</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική Κατάσταση</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>frmAnalyzeEdit</name>
    <message>
        <source>Τα στοιχεία του σεναρίου δεν μπόρεσαν να διαβαστούν ή να γραφτούν. Δεν άλλαξε τίποτα.

%1</source>
        <translation>The scenario&apos;s data could not be read or written. Nothing was changed.

%1</translation>
    </message>
    <message>
        <source>Το παράθυρο για την αλλαγή δεν μπόρεσε να ανοίξει. Δεν άλλαξε τίποτα.

%1</source>
        <translation>The window for the change could not open. Nothing was changed.

%1</translation>
    </message>
    <message>
        <source>Τρόποι εποχικότητας</source>
        <translation>Ways the seasons change demand</translation>
    </message>
    <message>
        <source>1. Ομοιόμορφη μεταβολή της ζήτησης</source>
        <translation>1. The same change everywhere</translation>
    </message>
    <message>
        <source>2. Μεταβολή ανάλογη του εισοδήματος</source>
        <translation>2. A change in line with income</translation>
    </message>
    <message>
        <source>3. Μεταβολή αυθαίρετη ανά περιοχή</source>
        <translation>3. A different change in each area</translation>
    </message>
    <message>
        <source>Ποσοστό μεταβολής</source>
        <translation>Percentage change</translation>
    </message>
    <message>
        <source>Εισαγωγή</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Τρόπος εποχικότητας</source>
        <translation>Seasons option</translation>
    </message>
    <message>
        <source>Γράψτε το ποσοστό μεταβολής ως αριθμό, π.χ. 10 ή -5,5.</source>
        <translation>Write the percentage change as a number, for example 10 or -5.5.</translation>
    </message>
    <message>
        <source>Εποχικότητα (%)</source>
        <translation>Seasons (%)</translation>
    </message>
    <message>
        <source>Πληθυσμός Γ%1</source>
        <translation>Population N%1</translation>
    </message>
    <message>
        <source>Εισόδημα Γ%1</source>
        <translation>Income N%1</translation>
    </message>
    <message>
        <source>Εποχικότητα Γ%1 (%)</source>
        <translation>Seasons N%1 (%)</translation>
    </message>
    <message>
        <source>Κατηγορία Π%1</source>
        <translation>Category S%1</translation>
    </message>
    <message>
        <source>Τιμή Π%1</source>
        <translation>Price S%1</translation>
    </message>
</context>
<context>
    <name>frmAnalyzeMap</name>
    <message>
        <source>Πατήστε Enter για να αλλάξετε την τιμή</source>
        <translation>Press Enter to change the value</translation>
    </message>
    <message>
        <source>Γειτονιά %1%2: εισόδημα %3</source>
        <translation>Neighbourhood %1%2: income %3</translation>
    </message>
    <message>
        <source>Γειτονιά %1%2: %3 κάτοικοι</source>
        <translation>Neighbourhood %1%2: %3 residents</translation>
    </message>
    <message>
        <source> Δρχ</source>
        <translation> Dr</translation>
    </message>
    <message>
        <source>εισόδημα</source>
        <translation>income</translation>
    </message>
    <message>
        <source>καταναλωτές</source>
        <translation>consumers</translation>
    </message>
    <message>
        <source>Πολυκατάστημα %1%2: %3 %4 πριν, %5 μετά, %6%</source>
        <translation>Store %1%2: %3 %4 before, %5 after, %6%</translation>
    </message>
    <message>
        <source>, τιμή </source>
        <translation>, price </translation>
    </message>
    <message>
        <source>Πάνω από </source>
        <translation>Over </translation>
    </message>
</context>
<context>
    <name>frmBreakdown</name>
    <message>
        <source>Πολυκατάστημα:</source>
        <translation>Store:</translation>
    </message>
    <message>
        <source>Γειτονιά</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Αρχική</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Μεταβολή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Η ανάλυση ανά γειτονιά χρειάζεται τα στοιχεία της ανάλυσης.</source>
        <translation>The breakdown by neighbourhood needs the analysis data.</translation>
    </message>
    <message>
        <source>Από πού προέρχεται το εισόδημα του Π%1</source>
        <translation>Where the income of S%1 comes from</translation>
    </message>
    <message>
        <source>Από πού προέρχονται οι καταναλωτές του Π%1</source>
        <translation>Where the consumers of S%1 come from</translation>
    </message>
    <message>
        <source>Γ%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Δεν εξυπηρετεί: %1.</source>
        <translation>It does not serve: %1.</translation>
    </message>
    <message>
        <source>Κάθε γραμμή είναι στρογγυλεμένη στη μονάδα, γι&apos; αυτό το άθροισμά τους μπορεί να διαφέρει λίγο από το σύνολο του πίνακα.</source>
        <translation>Each row is rounded to a whole number, so their sum may be a little different from the table&apos;s total.</translation>
    </message>
    <message>
        <source>Γράφημα: </source>
        <translation>Chart: </translation>
    </message>
    <message>
        <source>Το Π%1 δεν εξυπηρετεί καμία γειτονιά.</source>
        <translation>S%1 does not serve any neighbourhood.</translation>
    </message>
</context>
<context>
    <name>frmChooseAction</name>
    <message>
        <source>Επιλογές</source>
        <translation>Choices</translation>
    </message>
    <message>
        <source>Η ανάλυση δεν μπόρεσε να ανοίξει.

%1</source>
        <translation>The analysis could not open.

%1</translation>
    </message>
</context>
<context>
    <name>frmDemandCurve</name>
    <message>
        <source>Πολυκατάστημα:</source>
        <translation>Store:</translation>
    </message>
    <message>
        <source>Η καμπύλη ζήτησης χρειάζεται τα στοιχεία της ανάλυσης.</source>
        <translation>The demand curve needs the analysis data.</translation>
    </message>
    <message>
        <source>Καμπύλη ζήτησης του Π%1</source>
        <translation>Demand curve of S%1</translation>
    </message>
    <message>
        <source>Στην τρέχουσα τιμή %1 το Π%2 εξυπηρετεί %3 καταναλωτές (στην αρχική τιμή %4: %5).</source>
        <translation>At the current price %1, S%2 serves %3 consumers (at the starting price %4: %5).</translation>
    </message>
</context>
<context>
    <name>frmExperiments</name>
    <message>
        <source>Α/Α</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Αλλαγή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Από</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Σε</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Π1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Π2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Π3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Π4</source>
        <translation>S4</translation>
    </message>
    <message>
        <source>Π5</source>
        <translation>S5</translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Οι αλλαγές σας σε αυτή την ανάλυση (εισόδημα)</source>
        <translation>Your changes in this analysis (income)</translation>
    </message>
    <message>
        <source>Οι αλλαγές σας σε αυτή την ανάλυση (καταναλωτές)</source>
        <translation>Your changes in this analysis (consumers)</translation>
    </message>
    <message>
        <source>Δεν έχετε κάνει ακόμη καμία αλλαγή σε αυτή την ανάλυση.
Κάθε αλλαγή που καταχωρείτε στον χάρτη γράφεται εδώ.</source>
        <translation>You have not made any change in this analysis yet.
Every change you enter on the map is written here.</translation>
    </message>
</context>
<context>
    <name>frmGetPlithismo</name>
    <message>
        <source>Ο πληθυσμός δεν γίνεται αρνητικός.</source>
        <translation>The population cannot be negative.</translation>
    </message>
</context>
<context>
    <name>frmGetPlithismoPerc</name>
    <message>
        <source>Ποσοστό Μεταβολής:</source>
        <translation>Percentage change:</translation>
    </message>
    <message>
        <source>Γράψτε έναν αριθμό, π.χ. %1.</source>
        <translation>Write a number, for example %1.</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Η εικόνα του γραφήματος δεν μπόρεσε να φορτωθεί.</source>
        <translation>The chart picture could not be loaded.</translation>
    </message>
    <message>
        <source>Κλείσιμο</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Γράφημα: </source>
        <translation>Chart: </translation>
    </message>
    <message>
        <source>Τιμές Προϊόντος</source>
        <translation>Product prices</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family: &apos;DejaVu Sans&apos;, sans-serif; margin: 24px;&quot;&gt;&lt;h2 style=&quot;color: #8b1a1a;&quot;&gt;Η σελίδα δεν βρέθηκε&lt;/h2&gt;&lt;p style=&quot;font-size: 11pt;&quot;&gt;Η σελίδα βοήθειας «&lt;b&gt;%1&lt;/b&gt;» δεν υπάρχει στον φάκελο της βοήθειας του προγράμματος:&lt;/p&gt;&lt;p style=&quot;font-size: 10pt; color: #404040;&quot;&gt;%2&lt;/p&gt;&lt;p style=&quot;font-size: 11pt;&quot;&gt;Η εγκατάσταση του προγράμματος μπορεί να είναι ελλιπής. Κλείστε αυτό το παράθυρο με το κουμπί κλεισίματος πάνω δεξιά.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family: &apos;DejaVu Sans&apos;, sans-serif; margin: 24px;&quot;&gt;&lt;h2 style=&quot;color: #8b1a1a;&quot;&gt;Page not found&lt;/h2&gt;&lt;p style=&quot;font-size: 11pt;&quot;&gt;The help page “&lt;b&gt;%1&lt;/b&gt;” is not in the program&apos;s help folder:&lt;/p&gt;&lt;p style=&quot;font-size: 10pt; color: #404040;&quot;&gt;%2&lt;/p&gt;&lt;p style=&quot;font-size: 11pt;&quot;&gt;The program may not be fully installed. Close this window with the close button at the top right.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Κλείσιμο</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmIncomeInput</name>
    <message>
        <source>Το εισόδημα δεν γίνεται αρνητικό.</source>
        <translation>The income cannot be negative.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ο χάρτης της πόλης</source>
        <translation>The town map</translation>
    </message>
    <message>
        <source>Ανοίγει την οθόνη του χάρτη</source>
        <translation>Opens the map screen</translation>
    </message>
    <message>
        <source>Βίντεο: η πόλη και τα πολυκαταστήματά της</source>
        <translation>Video: the town and its stores</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Παρουσίαση του χάρτη εργασίας</source>
        <translation>About the work map</translation>
    </message>
    <message>
        <source>Επιλογές ανάλυσης και εργασίας</source>
        <translation>Analysis and work choices</translation>
    </message>
    <message>
        <source>Πατήστε για να δείτε ποιές πληροφορίες θα περιλαμβάνει ο χάρτης</source>
        <translation>Press to choose what the map will show</translation>
    </message>
    <message>
        <source>Πατήστε για να πάτε στην προηγούμενη φόρμα</source>
        <translation>Press to go back to the previous screen</translation>
    </message>
    <message>
        <source>Έξοδος από την φόρμα</source>
        <translation>Leave this screen</translation>
    </message>
    <message>
        <source>Αναλυτική βοήθεια</source>
        <translation>Detailed help</translation>
    </message>
</context>
<context>
    <name>frmMapType</name>
    <message>
        <source>Πληροφορίες του χάρτη</source>
        <translation>Map information</translation>
    </message>
    <message>
        <source>Κτίρια</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Ζώνες</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Πολυκαταστήματα</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Παρακαλώ επιλέξτε τουλάχιστον μία επιλογή</source>
        <translation>Please choose at least one thing</translation>
    </message>
</context>
<context>
    <name>frmMyWork</name>
    <message>
        <source>Οι εργασίες μου</source>
        <translation>My work</translation>
    </message>
    <message>
        <source>Ανάλυση</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Αλλαγές</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Όνομα</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Επιλέξτε πρώτα μια εργασία από τον πίνακα.</source>
        <translation>First choose a piece of work from the table.</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας δεν μπόρεσε να ανοίξει.

%1</source>
        <translation>The worksheet could not open.

%1</translation>
    </message>
    <message>
        <source>%1: από %2 σε %3</source>
        <translation>%1: from %2 to %3</translation>
    </message>
    <message>
        <source>Δεν υπάρχει ακόμη καμία εργασία σας.
Κάθε φορά που φτάνετε στα αποτελέσματα μιας ανάλυσης με τουλάχιστον μία αλλαγή, η εργασία κρατιέται εδώ.</source>
        <translation>You have no work yet.
Every time you reach the results of an analysis with at least one change, your work is kept here.</translation>
    </message>
</context>
<context>
    <name>frmPrevPososta</name>
    <message>
        <source>Γ%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>Π%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>καμία εξυπηρέτηση</source>
        <translation>none served</translation>
    </message>
    <message>
        <source>Πολυκατάστημα</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>frmPriceInput</name>
    <message>
        <source>Η τιμή πρέπει να είναι πάνω από 0.</source>
        <translation>The price must be more than 0.</translation>
    </message>
</context>
<context>
    <name>frmQMX</name>
    <message>
        <source>Η πόλη τη νύχτα</source>
        <translation>The town at night</translation>
    </message>
</context>
<context>
    <name>frmQuestion1</name>
    <message>
        <source>Εξυπηρέτηση</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Υπολογισμός Εξυπηρέτησης σύμφωνα με</source>
        <translation>Work out service by</translation>
    </message>
</context>
<context>
    <name>frmSolve</name>
    <message>
        <source>Ποσοστά</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>Ποσοστά κάλυψης ανά γειτονιά και πολυκατάστημα</source>
        <translation>Share served by neighbourhood and store</translation>
    </message>
    <message>
        <source>Μεταφορά σε Excel</source>
        <translation>Send to Excel</translation>
    </message>
    <message>
        <source>Τιμές Προϊόντος</source>
        <translation>Product prices</translation>
    </message>
    <message>
        <source>Εισόδημα</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Aρχική Εξυπηρέτηση</source>
        <translation>Served before</translation>
    </message>
    <message>
        <source>Τελική Εξυπηρέτηση</source>
        <translation>Served after</translation>
    </message>
    <message>
        <source>Μεταβολή</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Αρχική Κατάσταση</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Τελική Κατάσταση</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Γράφημα: </source>
        <translation>Chart: </translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατός ο υπολογισμός των αποτελεσμάτων.

%1</source>
        <translation>The results could not be worked out.

%1</translation>
    </message>
    <message>
        <source>Στα στοιχεία της πόλης λείπει το πολυκατάστημα Π%1.</source>
        <translation>The town&apos;s data is missing store S%1.</translation>
    </message>
    <message>
        <source>Ο υπολογισμός της ζήτησης δεν έχει τα στοιχεία της πόλης.</source>
        <translation>The demand calculation does not have the town&apos;s data.</translation>
    </message>
    <message>
        <source>%1%2: αρχική %3, τελική %4, μεταβολή %5</source>
        <translation>%1%2: before %3, after %4, change %5</translation>
    </message>
    <message>
        <source>Πολυκατάστημα</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Από ποιες γειτονιές προέρχονται οι αριθμοί του Π%1</source>
        <translation>Which neighbourhoods the numbers of S%1 come from</translation>
    </message>
    <message>
        <source>Ανάλυση ανά γειτονιά</source>
        <translation>By neighbourhood</translation>
    </message>
    <message>
        <source>Από ποιες γειτονιές προέρχονται οι αριθμοί του πολυκαταστήματος (ή επιλέξτε μια γραμμή του πίνακα)</source>
        <translation>Which neighbourhoods the store&apos;s numbers come from (or choose a row of the table)</translation>
    </message>
    <message>
        <source>Οι αλλαγές μου (%1)</source>
        <translation>My changes (%1)</translation>
    </message>
    <message>
        <source>Οι αλλαγές που κάνατε σε αυτή την ανάλυση, με τα αποτελέσματα μετά από καθεμία</source>
        <translation>The changes you made in this analysis, with the results after each one</translation>
    </message>
    <message>
        <source>Καμπύλη ζήτησης</source>
        <translation>Demand curve</translation>
    </message>
    <message>
        <source>Πόσους καταναλωτές εξυπηρετεί το πολυκατάστημα καθώς αλλάζει η τιμή του</source>
        <translation>How many consumers the store serves as its price changes</translation>
    </message>
    <message>
        <source>Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι&apos; αυτό δεν υπάρχει ανάλυση ανά γειτονιά.</source>
        <translation>Working out the results did not finish, so there is no breakdown by neighbourhood.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η ανάλυση ανά γειτονιά.</source>
        <translation>The breakdown by neighbourhood could not be made.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η εμφάνιση των αλλαγών σας.</source>
        <translation>Your changes could not be shown.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατός ο υπολογισμός της καμπύλης ζήτησης.</source>
        <translation>The demand curve could not be worked out.</translation>
    </message>
    <message>
        <source>Ο πίνακας των ποσοστών εξυπηρέτησης δεν μπόρεσε να ανοίξει.

%1</source>
        <translation>The table of service shares could not open.

%1</translation>
    </message>
    <message>
        <source>Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι&apos; αυτό δεν υπάρχουν στοιχεία για μεταφορά στο Excel.</source>
        <translation>Working out the results did not finish, so there is no data to send to Excel.</translation>
    </message>
    <message>
        <source>

Τα στοιχεία αποθηκεύτηκαν στο αρχείο:
%1</source>
        <translation>

The data was saved in the file:
%1</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας δεν άνοιξε: δεν βρέθηκε πρόγραμμα που ανοίγει αρχεία.</source>
        <translation>The workbook did not open: no program that opens files was found.</translation>
    </message>
    <message>
        <source>Το βιβλίο εργασίας δεν άνοιξε: κανένα πρόγραμμα λογιστικών φύλλων δεν μπόρεσε να το ανοίξει.</source>
        <translation>The workbook did not open: no spreadsheet program could open it.</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η αποθήκευση στον φάκελο:
%1</source>
        <translation>Could not save in the folder:
%1</translation>
    </message>
</context>
<context>
    <name>frmSolveWork</name>
    <message>
        <source>Το φύλλο εργασίας σας: εκτύπωση ή αποθήκευση ως PDF</source>
        <translation>Your worksheet: print it or save it as PDF</translation>
    </message>
    <message>
        <source>Οι εργασίες που κρατήθηκαν από τις αναλύσεις σας</source>
        <translation>The work kept from your analyses</translation>
    </message>
    <message>
        <source>Άγνωστη ανάλυση.</source>
        <translation>Unknown analysis.</translation>
    </message>
    <message>
        <source>Ο υπολογισμός της ζήτησης δεν έχει τα στοιχεία της πόλης.</source>
        <translation>The demand calculation does not have the town&apos;s data.</translation>
    </message>
    <message>
        <source>Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι&apos; αυτό δεν υπάρχει φύλλο εργασίας.</source>
        <translation>Working out the results did not finish, so there is no worksheet.</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας δεν μπόρεσε να ανοίξει.</source>
        <translation>The worksheet could not open.</translation>
    </message>
    <message>
        <source>Η εργασία αυτής της ανάλυσης δεν κρατήθηκε.

%1</source>
        <translation>The work of this analysis was not kept.

%1</translation>
    </message>
    <message>
        <source>Οι εργασίες σας δεν μπόρεσαν να εμφανιστούν.</source>
        <translation>Your work could not be shown.</translation>
    </message>
</context>
<context>
    <name>frmSuperCat</name>
    <message>
        <source>Επιλέξτε κατηγορία 1, 2 ή 3.</source>
        <translation>Choose category 1, 2 or 3.</translation>
    </message>
    <message>
        <source>Η αρχική τιμή δεν διαβάστηκε από τη βάση δεδομένων.</source>
        <translation>The starting price could not be read from the database.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <source>Φύλλο εργασίας: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Το όνομά σας, όπως θα γραφτεί στο φύλλο:</source>
        <translation>Your name, as it will be written on the sheet:</translation>
    </message>
    <message>
        <source>Όνομα μαθητή</source>
        <translation>Pupil&apos;s name</translation>
    </message>
    <message>
        <source>Μία σελίδα A4: οι αλλαγές σας, ο πίνακας και τα γραφήματα των αποτελεσμάτων και η ανάλυση ανά γειτονιά του Π%1.</source>
        <translation>One A4 page: your changes, the table and charts of the results, and the breakdown by neighbourhood of S%1.</translation>
    </message>
    <message>
        <source>Φύλλο εργασίας - %1</source>
        <translation>Worksheet - %1</translation>
    </message>
    <message>
        <source>Κανένας από τους φακέλους %1 δεν δέχτηκε το αρχείο.</source>
        <translation>None of the folders %1 accepted the file.</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας δεν αποθηκεύτηκε.

%1</source>
        <translation>The worksheet was not saved.

%1</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας αποθηκεύτηκε στο αρχείο:
%1</source>
        <translation>The worksheet was saved in the file:
%1</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η αποθήκευση στον φάκελο:
%1

</source>
        <translation>Could not save in the folder:
%1

</translation>
    </message>
    <message>
        <source>Εκτύπωση φύλλου εργασίας</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>τον εκτυπωτή «%1»</source>
        <translation>the printer “%1”</translation>
    </message>
    <message>
        <source>το αρχείο %1</source>
        <translation>the file %1</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας δεν τυπώθηκε: δεν ήταν δυνατή η αποστολή του σε %1.</source>
        <translation>The worksheet was not printed: it could not be sent to %1.</translation>
    </message>
    <message>
        <source>Το φύλλο εργασίας δεν μπορεί να τυπωθεί: λείπει ή είναι χαλασμένο το πρόσθετο εξαγωγής και εκτύπωσης του προγράμματος (%1).

Μπορείτε να το αποθηκεύσετε ως PDF.</source>
        <translation>The worksheet cannot be printed: the program&apos;s export and printing add-on is missing or damaged (%1).

You can save it as a PDF.</translation>
    </message>
</context>
<context>
    <name>launchdesk</name>
    <message>
        <source>Βοηθός εγκατάστασης: ξεκινά τα προγράμματα εγκατάστασης του μέσου με τη σειρά.</source>
        <translation>Setup helper: starts the installation programs of the medium in order.</translation>
    </message>
</context>
<context>
    <name>telvor2_scenario</name>
    <message>
        <source>       Κωδικός εξόδου 0: έγινε· 1: ο υπολογισμός απέτυχε σε αυτό το αρχείο
       (υπερχείλιση, διαίρεση με το μηδέν, γραμμές που λείπουν)· 2: αρχείο που
       λείπει, λάθος επιλογή ή λάθος αριθμός.

</source>
        <translation>       Exit code 0: done; 1: the calculation failed on this file
       (overflow, division by zero, missing rows); 2: missing
       file, wrong option or wrong number.

</translation>
    </message>
    <message>
        <source>το check θέλει ακριβώς ένα ΑΡΧΕΙΟ</source>
        <translation>check needs exactly one FILE</translation>
    </message>
    <message>
        <source>%1: δεν βρέθηκε κανένα πρόβλημα.</source>
        <translation>%1: no problem was found.</translation>
    </message>
    <message>
        <source>το solve θέλει ένα ΑΡΧΕΙΟ και ένα ΜΟΝΤΕΛΟ</source>
        <translation>solve needs a FILE and a MODEL</translation>
    </message>
    <message>
        <source>δεν βρέθηκε το αρχείο του σεναρίου: %1</source>
        <translation>scenario file not found: %1</translation>
    </message>
    <message>
        <source>δεν δόθηκε εντολή</source>
        <translation>no command was given</translation>
    </message>
    <message>
        <source>άγνωστη εντολή «%1» (check, solve, breakdown, curve, export, import, worksheet ή class)</source>
        <translation>unknown command “%1” (check, solve, breakdown, curve, export, import, worksheet or class)</translation>
    </message>
    <message>
        <source>Χρήση:
  telvor2-scenario check ΑΡΧΕΙΟ
  telvor2-scenario solve ΑΡΧΕΙΟ ΜΟΝΤΕΛΟ [επιλογές]
  telvor2-scenario breakdown ΑΡΧΕΙΟ ΜΟΝΤΕΛΟ [επιλογές]
  telvor2-scenario curve ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ
  telvor2-scenario export [--force] ΑΡΧΕΙΟ ΠΟΛΗ.xlsx
  telvor2-scenario import ΠΟΛΗ.xlsx ΑΡΧΕΙΟ
  telvor2-scenario worksheet ΕΡΓΑΣΙΑ|ΦΑΚΕΛΟΣ --pdf ΕΞΟΔΟΣ.pdf [--force]
  telvor2-scenario class ΦΑΚΕΛΟΣ... --out ΤΑΞΗ.xlsx|ΤΑΞΗ.pdf [--force]
  telvor2-scenario --help

check  Ελέγχει ένα αρχείο σεναρίου (data2000.mdb) για ό,τι χρειάζεται το
       πρόγραμμα: πίνακες και στήλες, επτά γειτονιές και πέντε καταστήματα,
       γραμμή για κάθε κατάστημα σε κάθε κατηγορία 1 έως 3, κανένα κενό
       πεδίο, ποσοστά από 0 έως 100, θετικές τιμές και εισοδήματα, κλάσεις
       χρωμάτων χωρίς επικαλύψεις και κενά με μία ανοιχτή πάνω κλάση σε κάθε
       κλίμακα, και θετικό όριο επιπέδου για κάθε κατηγορία όταν το αρχείο
       ορίζει όρια. Γράφει κάθε πρόβλημα σε δική του γραμμή. Το αρχείο δεν
       αλλάζει. Κωδικός εξόδου 0: κανένα πρόβλημα· 1: βρέθηκαν προβλήματα·
       2: το αρχείο λείπει.

solve  Κάνει έναν υπολογισμό ζήτησης στο αρχείο όπως είναι, με τις τρέχουσες
       τιμές του, και γράφει μία γραμμή ανά κατάστημα,
       κατάστημα&lt;TAB&gt;πριν&lt;TAB&gt;μετά, και μετά total&lt;TAB&gt;Σ (το σύνολο που
       εξυπηρετείται μετά την αλλαγή). Το αρχείο δεν αλλάζει. Το ΜΟΝΤΕΛΟ
       είναι ένα από:
</source>
        <translation>Usage:
  telvor2-scenario check FILE
  telvor2-scenario solve FILE MODEL [options]
  telvor2-scenario breakdown FILE MODEL [options]
  telvor2-scenario curve FILE STORE FROM TO STEP
  telvor2-scenario export [--force] FILE TOWN.xlsx
  telvor2-scenario import TOWN.xlsx FILE
  telvor2-scenario worksheet WORK|FOLDER --pdf OUTPUT.pdf [--force]
  telvor2-scenario class FOLDER... --out CLASS.xlsx|CLASS.pdf [--force]
  telvor2-scenario --help

check  Checks a scenario file (data2000.mdb) for everything the program
       needs: tables and columns, seven neighbourhoods and five stores, a
       row for each store in each category 1 to 3, no empty field,
       percentages from 0 to 100, positive prices and incomes, colour
       classes without overlaps and gaps with one open top class in each
       scale, and a positive level limit for each category when the file
       sets limits. Writes each problem on a line of its own. The file does
       not change. Exit code 0: no problem; 1: problems were found;
       2: the file is missing.

solve  Does one demand calculation on the file as it is, with its current
       values, and writes one line per store,
       store&lt;TAB&gt;before&lt;TAB&gt;after, and then total&lt;TAB&gt;T (the total served
       after the change). The file does not change. The MODEL
       is one of:
</translation>
    </message>
    <message>
        <source>export Γράφει την πόλη του ΑΡΧΕΙΟΥ ως βιβλίο εργασίας για πρόγραμμα
       υπολογιστικών φύλλων: ένα πρώτο φύλλο που εξηγεί τα άλλα, και μετά
       γειτονιές (πληθυσμός, εισόδημα), καταστήματα (κατηγορία, τιμή), μερίδια
       εξυπηρέτησης ανά κατάστημα και κατηγορία, τις τρεις κλίμακες χρωμάτων
       και τα όρια επιπέδου, όλα στις αρχικές τους τιμές. Το ΠΟΛΗ.xlsx δεν
       πρέπει να υπάρχει ήδη, εκτός αν δοθεί --force (και τότε ένας σύνδεσμος
       σε εκείνο το όνομα αντικαθίσταται ο ίδιος· το αρχείο όπου δείχνει μένει
       όπως ήταν).
       Κωδικός εξόδου 0: γράφτηκε· 1: το ΑΡΧΕΙΟ έχει προβλήματα (όπως τα λέει
       το check) ή το βιβλίο δεν γράφεται· 2: αρχείο που λείπει ή το
       ΠΟΛΗ.xlsx υπάρχει ήδη.

import Διαβάζει ένα βιβλίο εργασίας που έγραψε το export και διορθώθηκε σε
       οποιοδήποτε πρόγραμμα υπολογιστικών φύλλων (αποθηκευμένο ως .xlsx) και
       το ελέγχει: τα φύλλα και τις επικεφαλίδες του, έναν αριθμό σε κάθε
       κελί αριθμού (όχι τύπους, όχι κείμενο, όχι ημερομηνίες), ακέραιους
       όπου το σενάριο κρατά ακέραιους, κάθε γειτονιά, κατάστημα και κλάση μία
       φορά, και ό,τι ελέγχει το check. Στα μερίδια ένα κελί με μορφή
       ποσοστού διαβάζεται όπως φαίνεται (45 % είναι 45). Κάθε πρόβλημα
       γράφεται με το φύλλο και το κελί του και το ΑΡΧΕΙΟ μένει όπως ήταν
       (κωδικός εξόδου 1). Ένα βιβλίο χωρίς προβλήματα γίνεται ΑΡΧΕΙΟ: ένα
       αντίγραφο του ΑΡΧΕΙΟΥ (ή, όταν δεν υπάρχει ακόμη, του σεναρίου του
       προγράμματος) παίρνει τα στοιχεία του, τρέχουσες τιμές ίσες με τις
       αρχικές, κρατά τις θέσεις των καταστημάτων και τις ακτίνες των
       κύκλων, και αντικαθιστά το ΑΡΧΕΙΟ με μία κίνηση (κωδικός εξόδου 0).
       Κωδικός εξόδου 2: βιβλίο που λείπει ή λάθος όρισμα.

Για να πάρουν οι μαθητές την πόλη ενός ΑΡΧΕΙΟΥ από το import:
  για κάθε χρήστη του υπολογιστή: η γραμμή  Scenario=/διαδρομή/προς/ΑΡΧΕΙΟ
    στο /etc/xdg/telvor2/telvor2.conf· το αντίγραφο κάθε μαθητή φτιάχνεται
    ξανά από αυτό την επόμενη φορά που ανοίγει το πρόγραμμα (το ΑΡΧΕΙΟ
    πρέπει να διαβάζεται από όλους)·
  για ένα άνοιγμα:  telvor2 --scenario ΑΡΧΕΙΟ   (δουλεύει στο ίδιο το ΑΡΧΕΙΟ).
</source>
        <translation>export Writes the town of the FILE as a workbook for a spreadsheet
       program: a first sheet that explains the others, and then
       neighbourhoods (population, income), stores (category, price), service
       shares per store and category, the three colour scales and the level
       limits, all at their starting values. TOWN.xlsx must not exist
       already, unless --force is given (and then a link at that name is
       replaced itself; the file it points at stays as it was).
       Exit code 0: written; 1: the FILE has problems (as check says them)
       or the workbook cannot be written; 2: missing file or
       TOWN.xlsx exists already.

import Reads a workbook that export wrote and that was corrected in any
       spreadsheet program (saved as .xlsx) and checks it: its sheets and
       headings, a number in every number cell (no formulas, no text, no
       dates), whole numbers where the scenario keeps whole numbers, each
       neighbourhood, store and class once, and everything check checks. In
       the shares a cell with a percentage format is read as it looks (45 %
       is 45). Each problem is written with its sheet and cell and the FILE
       stays as it was (exit code 1). A workbook without problems becomes
       the FILE: a copy of the FILE (or, when it does not exist yet, of the
       program&apos;s scenario) takes its data, current values equal to the
       starting ones, keeps the places of the stores and the radii of the
       circles, and replaces the FILE in one move (exit code 0).
       Exit code 2: missing workbook or wrong argument.

For the pupils to get the town of a FILE from import:
  for every user of the computer: the line  Scenario=/path/to/FILE
    in /etc/xdg/telvor2/telvor2.conf; each pupil&apos;s copy is made again
    from it the next time the program opens (the FILE must be readable
    by everyone);
  for one run:  telvor2 --scenario FILE   (works on the FILE itself).
</translation>
    </message>
</context>
</TS>
