<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>Commands</name>
    <message>
        <source>Опустити</source>
        <extracomment>A command: the hook goes down. Button of 121 px and a notepad line.</extracomment>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Підняти</source>
        <extracomment>A command: the hook goes up. Button of 121 px and a notepad line.</extracomment>
        <translation>Raise</translation>
    </message>
    <message>
        <source>Вправо на </source>
        <extracomment>A command, followed by a number of columns 1-14 (&quot;Вправо на 3&quot;): keep the blank at the end. Button of 110 px with an arrow, and a notepad line.</extracomment>
        <translation>Right by </translation>
    </message>
    <message>
        <source>Вліво на </source>
        <extracomment>A command, followed by a number of columns 1-14: keep the blank at the end. Button of 110 px with an arrow, and a notepad line.</extracomment>
        <translation>Left by </translation>
    </message>
    <message>
        <source>Захопити</source>
        <extracomment>A command: the hook takes the crate under it. Button of 113 px and a notepad line.</extracomment>
        <translation>Grab</translation>
    </message>
    <message>
        <source>Відпустити</source>
        <extracomment>A command: the hook lets its crate go. Button of 113 px and a notepad line.</extracomment>
        <translation>Release</translation>
    </message>
    <message>
        <source>Програма:</source>
        <extracomment>The notepad&apos;s first line, above &quot;початок&quot;.</extracomment>
        <translation>Program:</translation>
    </message>
    <message>
        <source>початок</source>
        <extracomment>The notepad&apos;s line where a program begins.</extracomment>
        <translation>begin</translation>
    </message>
    <message>
        <source>кінець</source>
        <extracomment>The notepad&apos;s line where a program ends.</extracomment>
        <translation>end</translation>
    </message>
    <message>
        <source>Задача:</source>
        <extracomment>The label of a program file&apos;s task line (&quot;Задача: 4 2 | 5 | 2 3&quot;); keep the colon.</extracomment>
        <translation>Task:</translation>
    </message>
</context>
<context>
    <name>Crane</name>
    <message>
        <source>Неможливо опустити.</source>
        <extracomment>Balloon, second line after &quot;Помилка!&quot;: the hook cannot go down.</extracomment>
        <translation>Can’t lower the hook.</translation>
    </message>
    <message>
        <source>Неможливо підняти.</source>
        <extracomment>Balloon, second line: the hook cannot go up.</extracomment>
        <translation>Can’t raise the hook.</translation>
    </message>
    <message>
        <source>Неможливо захопити.</source>
        <extracomment>Balloon, second line: the hook cannot take a crate.</extracomment>
        <translation>Can’t grab a crate.</translation>
    </message>
    <message>
        <source>Неможливо відпустити.</source>
        <extracomment>Balloon, second line: the hook cannot let its crate go.</extracomment>
        <translation>Can’t release a crate.</translation>
    </message>
    <message>
        <source>Неможливо пересунути.</source>
        <extracomment>Balloon, second line: the crane cannot travel.</extracomment>
        <translation>Can’t move the crane.</translation>
    </message>
    <message>
        <source>Помилка! <byte value="xd"/></source>
        <extracomment>Balloon, first line of a refusal; keep the blank before the break.</extracomment>
        <translation>Oops! <byte value="xd"/></translation>
    </message>
    <message>
        <source>Корабель завантажено нерівномірно!<byte value="xd"/>Почни спочатку.</source>
        <extracomment>Balloon, two lines: the ship capsized.</extracomment>
        <translation>The ship is loaded unevenly!<byte value="xd"/>Start again.</translation>
    </message>
    <message>
        <source>Вітаю!<byte value="xd"/>Корабель вирушив з порту.</source>
        <extracomment>Balloon, two lines: the task is solved.</extracomment>
        <translation>Well done!<byte value="xd"/>The ship has left the port.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Мудрограй - Виконавець &quot;Кранвік&quot;</source>
        <extracomment>The main window&apos;s title and the first line of --help.</extracomment>
        <translation>Mudrohrai – “Kranvik” the Crane</translation>
    </message>
    <message>
        <source>Не всі вантажі завантажено!</source>
        <extracomment>Balloon: the ship was sent off before every crate was aboard.</extracomment>
        <translation>Not all the crates are loaded!</translation>
    </message>
    <message>
        <source>Не всі вантажі завантажено.</source>
        <extracomment>Balloon: a program ended with crates still on the quay.</extracomment>
        <translation>Not all the crates are loaded.</translation>
    </message>
    <message>
        <source>Програма не містить<byte value="xd"/>жодної команди!</source>
        <extracomment>Balloon, two lines.</extracomment>
        <translation>The program has<byte value="xd"/>no commands!</translation>
    </message>
    <message>
        <source>Програма містить логічні помилки!</source>
        <extracomment>Balloon at the end of a run in which the crane could not carry out a command (the run went on after it).</extracomment>
        <translation>The program has mistakes in it!</translation>
    </message>
    <message>
        <source>Режим запису програми . . .</source>
        <extracomment>Balloon, shown while the crane buttons record program lines.</extracomment>
        <translation>Recording the program...</translation>
    </message>
    <message>
        <source>Виправити програму</source>
        <extracomment>Button of 169 px, bold, after a faulty run.</extracomment>
        <translation>Fix the program</translation>
    </message>
    <message>
        <source>Записувати програму</source>
        <extracomment>Button of 169 px: the crane buttons start writing program lines.</extracomment>
        <translation>Record a program</translation>
    </message>
    <message>
        <source>Припинити записувати</source>
        <extracomment>Button of 169 px: the crane buttons drive the crane again.</extracomment>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Виконати програму</source>
        <extracomment>Button of 169 px, bold.</extracomment>
        <translation>Run the program</translation>
    </message>
    <message>
        <source>Припинити виконання</source>
        <extracomment>Button of 169 px, bold, while a program runs.</extracomment>
        <translation>Stop the program</translation>
    </message>
    <message>
        <source>Завершується виконання...</source>
        <extracomment>Button of 169 px, bold, while a stopped run finishes its step.</extracomment>
        <translation>Stopping the program...</translation>
    </message>
    <message>
        <source>Збережи програму</source>
        <translation>Save the program</translation>
    </message>
    <message>
        <source>Відкрий програму</source>
        <translation>Open a program</translation>
    </message>
    <message>
        <source>Програми Кранвіка (*.kranvik);;Текстові файли (*.txt);;Усі файли (*)</source>
        <extracomment>The file dialogs&apos; filters; keep the patterns in brackets and the &quot;;;&quot; between them.</extracomment>
        <translation>Kranvik programs (*.kranvik);;Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Файл програми, який відкрити</source>
        <extracomment>--help: the argument naming a program file.</extracomment>
        <translation>A program file to open</translation>
    </message>
    <message>
        <source>Мова гри: %1</source>
        <extracomment>--help: the option choosing the language, e.g. &quot;--lang en&quot;.</extracomment>
        <translation>The game’s language: %1</translation>
    </message>
    <message>
        <source>Гра не знає мови «%1». Мови гри: %2.</source>
        <extracomment>Printed when --lang names a language the game does not speak; %1 is it, %2 the list.</extracomment>
        <translation>The game does not speak “%1”. Its languages: %2.</translation>
    </message>
    <message>
        <source>програма.kranvik</source>
        <extracomment>The name the save dialog suggests; keep &quot;.kranvik&quot;.</extracomment>
        <translation>program.kranvik</translation>
    </message>
    <message>
        <source>Програму збережено у файлі<byte value="xd"/>%1.</source>
        <extracomment>Balloon; %1 is the file&apos;s name in quotes, on a line of its own.</extracomment>
        <translation>The program is saved in<byte value="xd"/>%1.</translation>
    </message>
    <message>
        <source>Кранвік</source>
        <extracomment>The game&apos;s name in menus.</extracomment>
        <translation>Kranvik</translation>
    </message>
    <message>
        <source>Навчальна гра з програмування</source>
        <extracomment>What the game is, beside its name in menus.</extracomment>
        <translation>Programming game for children</translation>
    </message>
    <message>
        <source>Гра, що вчить дітей програмувати: портовий кран вантажить корабель</source>
        <extracomment>The menu entry&apos;s tooltip and the first lines of --help.</extracomment>
        <translation>A game that teaches children to program: a harbour crane loads a ship</translation>
    </message>
    <message>
        <source>Гра, що вчить дітей програмувати</source>
        <extracomment>One line under the game&apos;s name in software centres.</extracomment>
        <translation>A game that teaches children to program</translation>
    </message>
    <message>
        <source>файл</source>
        <extracomment>--help: the name of the argument naming a program file, one word.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>мова</source>
        <extracomment>--help: the name of --lang&apos;s value, one word: &quot;--lang &lt;language&gt;&quot;.</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <source>Показати цю довідку.</source>
        <extracomment>--help: the option that prints this help.</extracomment>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показати версію гри.</source>
        <extracomment>--help: the option that prints the game&apos;s version.</extracomment>
        <translation>Show the game’s version.</translation>
    </message>
    <message>
        <source>Гра не знає параметра «%1».</source>
        <extracomment>Printed for an option the game does not know; %1 is it, as typed.</extracomment>
        <translation>The game has no option “%1”.</translation>
    </message>
    <message>
        <source>Параметри гри написано з помилкою.</source>
        <extracomment>Printed when an option lacks its value or has one it does not take.</extracomment>
        <translation>The game’s options are written wrongly.</translation>
    </message>
    <message>
        <source>Усі параметри: kranvik --help</source>
        <extracomment>Printed after a fault in the options; keep the command as it is.</extracomment>
        <translation>All the options: kranvik --help</translation>
    </message>
    <message>
        <source>Грати англійською</source>
        <extracomment>The menu entry&apos;s second choice, which starts the game in English (--lang en).</extracomment>
        <translation>Play in English</translation>
    </message>
    <message>
        <source>Грати без звуку.</source>
        <extracomment>--help: the option that starts the game without sound.</extracomment>
        <translation>Play without sound.</translation>
    </message>
    <message>
        <source>Вимкнути звук</source>
        <extracomment>Tooltip and screen reader name of the speaker beside the close button, sound on.</extracomment>
        <translation>Turn the sound off</translation>
    </message>
    <message>
        <source>Увімкнути звук</source>
        <extracomment>Tooltip and screen reader name of the speaker beside the close button, muted.</extracomment>
        <translation>Turn the sound on</translation>
    </message>
    <message>
        <source>Вмикає і вимикає звуки гри (клавіша M)</source>
        <extracomment>Screen reader: what the speaker beside the close button does; M is the key.</extracomment>
        <translation>Turns the game’s sounds off and on (the M key)</translation>
    </message>
</context>
<context>
    <name>Notepad</name>
    <message>
        <source>Програма</source>
        <extracomment>The notepad window&apos;s title.</extracomment>
        <translation>Program</translation>
    </message>
    <message>
        <source>Рядки програми</source>
        <extracomment>Screen reader: the list of program lines.</extracomment>
        <translation>Program lines</translation>
    </message>
    <message>
        <source>Нова команда записується після вибраного рядка</source>
        <extracomment>Screen reader: what the list of lines does.</extracomment>
        <translation>A new command is written after the selected line</translation>
    </message>
    <message>
        <source>Зітри команду</source>
        <extracomment>Tooltip of the notepad&apos;s button that deletes the selected line.</extracomment>
        <translation>Delete the command</translation>
    </message>
    <message>
        <source>Стирає вибраний рядок програми</source>
        <translation>Deletes the selected line of the program</translation>
    </message>
    <message>
        <source>Сховати програму</source>
        <extracomment>Tooltip of the notepad&apos;s button that hides it.</extracomment>
        <translation>Hide the program</translation>
    </message>
    <message>
        <source>Ховає записник з програмою</source>
        <translation>Hides the notepad with the program</translation>
    </message>
    <message>
        <source>Пиши нову програму</source>
        <extracomment>Tooltip of the notepad&apos;s button that clears the program.</extracomment>
        <translation>Write a new program</translation>
    </message>
    <message>
        <source>Стирає всю програму, щоб записати нову</source>
        <translation>Clears the whole program to write a new one</translation>
    </message>
    <message>
        <source>Збережи програму</source>
        <extracomment>Tooltip of the notepad&apos;s save button, and the save dialog&apos;s title.</extracomment>
        <translation>Save the program</translation>
    </message>
    <message>
        <source>Зберігає програму разом із задачею у файл</source>
        <translation>Saves the program with its task to a file</translation>
    </message>
    <message>
        <source>Відкрий програму</source>
        <extracomment>Tooltip of the notepad&apos;s open button, and the open dialog&apos;s title.</extracomment>
        <translation>Open a program</translation>
    </message>
    <message>
        <source>Відкриває програму з файлу, а з нею і її задачу</source>
        <translation>Opens a program from a file, and its task with it</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>  Параметри задачі  </source>
        <extracomment>Group box title, 170 px; keep the two blanks at each end.</extracomment>
        <translation>  Task  </translation>
    </message>
    <message>
        <source>Кількість вантажів</source>
        <extracomment>Label of about 90 px beside the count of crates.</extracomment>
        <translation>How many crates</translation>
    </message>
    <message>
        <source>Скільки вантажів у задачі, від 3 до 6</source>
        <translation>How many crates the task has, from 3 to 6</translation>
    </message>
    <message>
        <source>Максимальна сумарна 
вага вантажів</source>
        <extracomment>Label of two lines, about 90 px each; keep the line break.</extracomment>
        <translation>All the crates 
can weigh at most</translation>
    </message>
    <message>
        <source>Максимальна сумарна вага вантажів</source>
        <extracomment>The same as the two-line label, for screen readers.</extracomment>
        <translation>All the crates can weigh at most</translation>
    </message>
    <message>
        <source>Найбільша можлива вага всіх вантажів задачі разом</source>
        <translation>The most that all the crates of a task may weigh together</translation>
    </message>
    <message>
        <source>  Швидкість  </source>
        <extracomment>Group box title; keep the two blanks at each end.</extracomment>
        <translation>  Speed  </translation>
    </message>
    <message>
        <source>Швидкість</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Від «Повільно» до «Швидко»</source>
        <translation>From “Slow” to “Fast”</translation>
    </message>
    <message>
        <source>Повільно</source>
        <extracomment>Slider end label, about 47 px.</extracomment>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Швидко</source>
        <extracomment>Slider end label, about 47 px.</extracomment>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Параметри</source>
        <extracomment>The parameters panel&apos;s name for screen readers.</extracomment>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Файл завеликий<byte value="xd"/>(понад %1 КБ).</source>
        <extracomment>Balloon: a file that cannot be a program file.</extracomment>
        <translation>The file is too big<byte value="xd"/>(over %1 KB).</translation>
    </message>
    <message>
        <source>Це не текстовий файл.</source>
        <extracomment>Balloon: a file that cannot be a program file.</extracomment>
        <translation>This is not a text file.</translation>
    </message>
    <message>
        <source>Текст файлу не в<byte value="xd"/>кодуванні UTF-8.</source>
        <extracomment>Balloon: a file that cannot be a program file.</extracomment>
        <translation>The file’s text is not<byte value="xd"/>in UTF-8.</translation>
    </message>
    <message>
        <source>Файл не знайдено.</source>
        <extracomment>Balloon: a program file could not be read or written.</extracomment>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Не вдалося<byte value="xd"/>прочитати файл.</source>
        <extracomment>Balloon: a program file could not be read or written.</extracomment>
        <translation>Could not<byte value="xd"/>read the file.</translation>
    </message>
    <message>
        <source>Не вдалося<byte value="xd"/>зберегти програму.</source>
        <extracomment>Balloon: a program file could not be read or written.</extracomment>
        <translation>Could not<byte value="xd"/>save the program.</translation>
    </message>
    <message>
        <source>У файлі немає програми.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>The file has no program.</translation>
    </message>
    <message>
        <source>спершу має бути<byte value="xd"/>рядок %1.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>the line %1<byte value="xd"/>must come first.</translation>
    </message>
    <message>
        <source>після %1<byte value="xd"/>має бути %2.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>%2 must come<byte value="xd"/>after %1.</translation>
    </message>
    <message>
        <source>програма довша<byte value="xd"/>за %1 команд.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>the program is longer<byte value="xd"/>than %1 commands.</translation>
    </message>
    <message>
        <source>крок має бути числом<byte value="xd"/>від %1 до %2.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>the step must be a number<byte value="xd"/>from %1 to %2.</translation>
    </message>
    <message>
        <source>невідома команда<byte value="xd"/>%1.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>unknown command<byte value="xd"/>%1.</translation>
    </message>
    <message>
        <source>зайвий текст<byte value="xd"/>після %1.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>extra text<byte value="xd"/>after %1.</translation>
    </message>
    <message>
        <source>Бракує рядка %1.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>The line %1 is missing.</translation>
    </message>
    <message>
        <source>Помилка у рядку %1:<byte value="xd"/>%2</source>
        <extracomment>Balloon, first line of a fault in a program file; %2 is the fault on the lines below.</extracomment>
        <translation>Mistake in line %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>вага має бути числом від %1:<byte value="xd"/>%2.</source>
        <extracomment>Balloon, a fault of the task line: the lines after &quot;Помилка у рядку N:&quot;.</extracomment>
        <translation>a weight must be a number from %1 up:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>вантажів має бути<byte value="xd"/>від %1 до %2.</source>
        <extracomment>Balloon, a fault of the task line: the lines after &quot;Помилка у рядку N:&quot;.</extracomment>
        <translation>there must be<byte value="xd"/>from %1 to %2 crates.</translation>
    </message>
    <message>
        <source>сумарна вага вантажів<byte value="xd"/>більша за %1.</source>
        <extracomment>Balloon, a fault of the task line: the lines after &quot;Помилка у рядку N:&quot;.</extracomment>
        <translation>all the crates weigh<byte value="xd"/>more than %1.</translation>
    </message>
    <message>
        <source>задача не має розв’язку:<byte value="xd"/>вантажі не діляться порівну.</source>
        <extracomment>Balloon, a fault of the task line: the lines after &quot;Помилка у рядку N:&quot;.</extracomment>
        <translation>the task has no solution:<byte value="xd"/>the crates do not split evenly.</translation>
    </message>
    <message>
        <source>у задачі мають бути<byte value="xd"/>три купи через «|».</source>
        <extracomment>Balloon, a fault of the task line: the lines after &quot;Помилка у рядку N:&quot;.</extracomment>
        <translation>the task must have<byte value="xd"/>three piles split by “|”.</translation>
    </message>
    <message>
        <source>зайвий рядок<byte value="xd"/>%1.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>extra line<byte value="xd"/>%1.</translation>
    </message>
    <message>
        <source>рядок %1 має бути<byte value="xd"/>перед %2.</source>
        <extracomment>Balloon, a fault of a program file: the lines after &quot;Помилка у рядку N:&quot;, or the whole message.</extracomment>
        <translation>the line %1 must come<byte value="xd"/>before %2.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>Quotation marks around a word or a piece of a file in a balloon message.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Цей файл захищено<byte value="xd"/>від змін. Програму<byte value="xd"/>не збережено.</source>
        <extracomment>Balloon: the chosen file may not be changed, so the program was not saved.</extracomment>
        <translation>This file is locked<byte value="xd"/>against changes. The program<byte value="xd"/>was not saved.</translation>
    </message>
    <message>
        <source>Задачі</source>
        <extracomment>The folder of ready tasks installed with the game, as the file dialog shows it. A language has tasks of its own where tasks/ holds a folder of this name (see the README); without one it is offered the Ukrainian tasks.</extracomment>
        <translation>Tasks</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Нова задача</source>
        <extracomment>Tooltip of the ring in the quay wall, which brings a new task.</extracomment>
        <translation>New task</translation>
    </message>
    <message>
        <source>Закрити</source>
        <extracomment>Tooltip of the window&apos;s close button.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Рушати</source>
        <extracomment>Tooltip of the mooring bollard, which sends the ship off.</extracomment>
        <translation>Set sail</translation>
    </message>
    <message>
        <source>Помилка!</source>
        <extracomment>Balloon.</extracomment>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Почати з початку</source>
        <extracomment>Button of 122 px, bold while crates are missing from the scene.</extracomment>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Параметри . . .</source>
        <extracomment>Button of 122 px that shows the parameters panel.</extracomment>
        <translation>Settings...</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>, </source>
        <extracomment>Between the weights of a list of crates (&quot;2, 5, 1&quot;).</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>, </translation>
    </message>
    <message>
        <source>порожньо</source>
        <extracomment>A pile or hold column with no crate.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>причал</source>
        <extracomment>The part of the harbour a column belongs to: columns 1 to 3.</extracomment>
        <translation>quay</translation>
    </message>
    <message>
        <source>труба корабля</source>
        <extracomment>Column 8, the ship&apos;s funnel.</extracomment>
        <translation>the ship&apos;s funnel</translation>
    </message>
    <message>
        <source>лівий трюм</source>
        <translation>left hold</translation>
    </message>
    <message>
        <source>правий трюм</source>
        <translation>right hold</translation>
    </message>
    <message>
        <source>вода</source>
        <extracomment>Columns over open water, where a crate let go is lost.</extracomment>
        <translation>water</translation>
    </message>
    <message>
        <source>%1: порожньо</source>
        <extracomment>A column&apos;s place and that nothing stands there: &quot;причал: порожньо&quot;.</extracomment>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: вантаж %2</source>
        <extracomment>A column&apos;s place and the weight of its one crate: &quot;лівий трюм: вантаж 4&quot;.</extracomment>
        <translation>%1: crate %2</translation>
    </message>
    <message>
        <source>%1: вантажі %2</source>
        <extracomment>A column&apos;s place and its crates&apos; weights, bottom first: &quot;причал: вантажі 2, 5&quot;.</extracomment>
        <translation>%1: crates %2</translation>
    </message>
    <message>
        <source>Гак опущено, несе вантаж %1.</source>
        <translation>Hook down, carrying crate %1.</translation>
    </message>
    <message>
        <source>Гак піднято, несе вантаж %1.</source>
        <translation>Hook up, carrying crate %1.</translation>
    </message>
    <message>
        <source>Гак опущено.</source>
        <translation>Hook down.</translation>
    </message>
    <message>
        <source>Гак піднято.</source>
        <translation>Hook up.</translation>
    </message>
    <message>
        <source>Стовпець %1: %2.</source>
        <extracomment>One column of a pile or hold and its crates, bottom first: &quot;Стовпець 2: 3, 1.&quot;</extracomment>
        <translation>Column %1: %2.</translation>
    </message>
    <message>
        <source>Корабель перекинувся.</source>
        <translation>The ship has capsized.</translation>
    </message>
    <message>
        <source>Корабель нахилився ліворуч.</source>
        <translation>The ship heels to the left.</translation>
    </message>
    <message>
        <source>Корабель нахилився праворуч.</source>
        <translation>The ship heels to the right.</translation>
    </message>
    <message>
        <source>Корабель стоїть рівно.</source>
        <translation>The ship is upright.</translation>
    </message>
    <message>
        <source>У воді вантаж %1.</source>
        <extracomment>The weight of the one crate lost at sea.</extracomment>
        <translation>In the water: crate %1.</translation>
    </message>
    <message>
        <source>У воді вантажі %1.</source>
        <extracomment>The weights of the crates lost at sea.</extracomment>
        <translation>In the water: crates %1.</translation>
    </message>
    <message>
        <source>Кран над стовпцем %1, %2.</source>
        <extracomment>Said after every crane command: the column the crane is over (the numbers on the gantry) and its place: &quot;Кран над стовпцем 6, лівий трюм: вантаж 2.&quot;</extracomment>
        <translation>Crane over column %1, %2.</translation>
    </message>
    <message>
        <source>На причалі, знизу вгору.</source>
        <extracomment>Before the quay&apos;s three piles are told, each from its bottom crate up.</extracomment>
        <translation>On the quay, bottom up.</translation>
    </message>
    <message>
        <source>Лівий трюм важить %1, правий трюм важить %2.</source>
        <extracomment>What the two holds weigh, said when the ship&apos;s load changes.</extracomment>
        <translation>Left hold weighs %1, right hold weighs %2.</translation>
    </message>
    <message>
        <source>Усі вантажі на борту, трюми рівні.</source>
        <extracomment>Every crate is aboard and the holds weigh the same: the ship may be sent off.</extracomment>
        <translation>All crates aboard, the holds are even.</translation>
    </message>
    <message>
        <source>Вантаж %1 упав у воду.</source>
        <extracomment>A crate let go over the water or thrown out of the funnel.</extracomment>
        <translation>Crate %1 fell into the water.</translation>
    </message>
    <message>
        <source>Лівий трюм важить %1.</source>
        <extracomment>%1: the weight of the crates in the left hold.</extracomment>
        <translation>Left hold weighs %1.</translation>
    </message>
    <message>
        <source>Лівий трюм порожній.</source>
        <translation>Left hold is empty.</translation>
    </message>
    <message>
        <source>Правий трюм важить %1.</source>
        <extracomment>%1: the weight of the crates in the right hold.</extracomment>
        <translation>Right hold weighs %1.</translation>
    </message>
    <message>
        <source>Правий трюм порожній.</source>
        <translation>Right hold is empty.</translation>
    </message>
    <message>
        <source>Корабель вирушив з порту.</source>
        <extracomment>After a balanced ship has sailed.</extracomment>
        <translation>The ship has left the port.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Перемикає кнопки команд: керувати краном або записувати команди в програму</source>
        <translation>Switches the command buttons between driving the crane and writing commands into the program</translation>
    </message>
    <message>
        <source>Виконує записану програму рядок за рядком</source>
        <translation>Runs the recorded program line by line</translation>
    </message>
    <message>
        <source>Опускає гак крана</source>
        <translation>Lowers the crane’s hook</translation>
    </message>
    <message>
        <source>Піднімає гак крана</source>
        <translation>Raises the crane’s hook</translation>
    </message>
    <message>
        <source>Чіпляє до гака верхній вантаж під ним</source>
        <translation>Hooks the top crate under the hook</translation>
    </message>
    <message>
        <source>Відчіплює вантаж від гака</source>
        <translation>Lets the crate go from the hook</translation>
    </message>
    <message>
        <source>Кран їде вправо на вказану кількість стовпців</source>
        <translation>The crane travels right by the number of columns shown</translation>
    </message>
    <message>
        <source>Кран їде вліво на вказану кількість стовпців</source>
        <translation>The crane travels left by the number of columns shown</translation>
    </message>
    <message>
        <source>Більше кроків вправо</source>
        <translation>More steps right</translation>
    </message>
    <message>
        <source>Збільшує, на скільки стовпців кран їде вправо</source>
        <translation>Adds a column to how far the crane travels right</translation>
    </message>
    <message>
        <source>Менше кроків вправо</source>
        <translation>Fewer steps right</translation>
    </message>
    <message>
        <source>Зменшує, на скільки стовпців кран їде вправо</source>
        <translation>Takes a column from how far the crane travels right</translation>
    </message>
    <message>
        <source>Більше кроків вліво</source>
        <translation>More steps left</translation>
    </message>
    <message>
        <source>Збільшує, на скільки стовпців кран їде вліво</source>
        <translation>Adds a column to how far the crane travels left</translation>
    </message>
    <message>
        <source>Менше кроків вліво</source>
        <translation>Fewer steps left</translation>
    </message>
    <message>
        <source>Зменшує, на скільки стовпців кран їде вліво</source>
        <translation>Takes a column from how far the crane travels left</translation>
    </message>
    <message>
        <source>Починає цю саму задачу спочатку</source>
        <translation>Starts the same task again from the beginning</translation>
    </message>
    <message>
        <source>Показує або ховає кількість вантажів, їхню вагу та швидкість</source>
        <translation>Shows or hides the number of crates, their weight and the speed</translation>
    </message>
    <message>
        <source>Швартова тумба: відправляє корабель у рейс, коли всі вантажі на борту</source>
        <translation>Mooring bollard: sends the ship off once every crate is aboard</translation>
    </message>
    <message>
        <source>Кільце в стіні причалу: дає нову задачу</source>
        <translation>Ring in the quay wall: gives a new task</translation>
    </message>
    <message>
        <source>Закриває гру</source>
        <translation>Closes the game</translation>
    </message>
</context>
</TS>
