/*
 * Holds the argot words offered for completion as ready-made comma-separated texts and hands one
 * out by its key. word_box_key_press asks for a list with the box's text; a hit replaces txtList,
 * and on key release complete_word offers the first item that begins with the typed text. Item
 * order therefore decides the offer: "goober" typed against the list for "g" brings "goober-muck",
 * which stands ahead of "goober". The array is constant data, so lookups share no changing state
 * and need no set-up call. The header has to be included here, because its extern declaration
 * gives the constexpr array external linkage.
 */
#include "lookup/word_lists.hpp"

#include <algorithm>

namespace velkish {

// Each list is its items, each followed by ",", in the order they are offered.
constexpr std::array<WordList, 27> built_in_word_lists{{
    {"a", "appy polly loggies,appy polly loggy,"},
    {"b",
      "baboochka,baboochkas,baddiwad,baddiwadest,banda,bandas,bezoomny,biblio,biblios,"
      "bitva,bitvas,bivta,bivtas,blub,blubbed,blubbing,blubs,bog,bog and all his angels,"
      "bog and all his holy angels and saints,bog and all his angels and saints,"
      "bog and all his holy angels,bogs,bolnoy,bolnoyest,bolshier,bolshiest,bolshy,brat,"
      "bratchnies,bratchny,brats,bratties,bratty,britva,britvas,brooko,brookos,brosay,"
      "brosayed,brosaying,brosays,bugatties,bugatty,"},
    {"c",
      "cal,cally,cancer,cancers,cantora,cantoras,carman,carmaned,carmaning,carmans,chai,"
      "chais,charles,charlie,charlies,chasha,chashas,chashassed,chashassing,chasso,"
      "chassoed,chassos,chassoing,cheena,cheenas,cheest,cheested,cheesting,cheests,"
      "chelloveck,chellovecks,choodessny,chumble,chumbled,chumbles,chumbling,clop,clopped,"
      "clopping,clops,cluve,cluved,cluves,collocoll,collocolls,crack,cracked,cracking,"
      "cracks,crark,crarked,crarking,crarks,crast,crasted,crasting,crasts,creech,creeched,"
      "creeches,creeching,cutter,"},
    {"d",
      "dama,damas,ded,deds,deng,devotchka,devotchkas,dobby,domies,domy,dook,dooks,dorogoy,"
      "dorogoys,drat,drats,dratsing,dratted,drencrom,drencrommed,drencromming,drencroms,"
      "droog,droogs,droogie,dung,dunged,dunging,dungs,dva,"},
    {"e", "eegra,eegras,eemya,eemyaed,eemyas,eggiweg,eggiwegs,em,ems,"},
    {"f",
      "fag,fagged,fagging,faggy,fags,fillied,fillies,filly,fillying,firegold,firegolds,"
      "fist,fisted,fisting,fists,flip,forella,"},
    {"g",
      "gazetta,gazettas,glazz,glazzes,glazzies,gloopier,gloopiest,gloopy,godman,godmen,"
      "gollies,golly,goloss,golossed,golosses,golossing,goober-muck,goober-mucks,goober,"
      "goober muck,goober mucks,goobered,goobers,goolied,goolies,gooly,goolying,gorlo,"
      "gorloes,govoreet,govoreeted,govoreeting,govoreets,grahznied,grahznies,grahzny,"
      "grahznying,grazzy,gromkier,gromkiest,gromky,groodied,groodies,groody,gruppa,gruppas,"
      "guff,guffed,guffing,guffs,gulliver,gullivers,guttiwut,guttiwuts,"},
    {"h",
      "had brosayed,had viddied,had viddyed,has brosayed,has viddied,has viddyed,"
      "have brosayed,have viddied,have viddyed,hen-korm,hen-korm,hen korm,horn,horned,"
      "horning,horns,horrorshow,hound-and-horny,hound-and-horny,hound and horny,"},
    {"i",
      "in-out in-out,in-out in-out,in-out in-out,in out in out,interessovat,interessovated,"
      "interessovats,interessovatting,ittied,itties,itty,ittying,"},
    {"j", "jammiwam,jammiwams,jeeznies,jeezny,"},
    {"k",
      "kartoffel,keeshka,keeshkas,kleb,klebs,klootch,klootches,knopka,knopkas,knopkavat,"
      "kopat,koshka,koshkas,koshky,kot,kots,krovvier,krovvy,kupet,kupets,kupetted,"
      "kupetting,"},
    {"l",
      "lapa,lapas,lewdies,lighter,litso,litsoed,litsos,lomtick,lomticked,lomticking,"
      "lomticks,lovet,loveted,loveting,lovets,lubbilub,lubbilubbed,lubbilubbing,lubbilubs,"
      "luna,luscious glory,"},
    {"m",
      "malchick,malchicks,malenky,maslo,masloed,merzkiest,merzky,messel,messeliest,messels,"
      "mesto,mestoes,millicent,millicents,minoota,minootas,molodoy,moloko,molokoed,"
      "molokoes,molokoing,moodge,moodges,morder,morders,mounch,mounches,mozg,mozggies,"},
    {"n",
      "nachinat,nachinatovat,nachinats,nachinatted,nadmenny,nagoy,nazz,nazzed,nazzes,"
      "nazzing,neezhnies,nochies,nochy,noga,nogas,nozh,nozhes,nuke-a-tron,nuke-a-trons,"
      "nuke,nuke a tron,nuke a trons,nuked,nukes,nuking,"},
    {"o",
      "oddy knocky,odin,okno,oknoes,on my oddy knocky,oobivat,oobivats,oobivatted,"
      "oobivatting,ookadeet,ookadeet,ookadeeties,ookadetted,ooko,ookoes,oomnier,oomniest,"
      "oomny,oozhassny,oozied,oozies,oozy,oozying,osoosh,osooshed,osooshes,osooshied,"
      "osooshing,osooshing,otchkies,otchky,"},
    {"p",
      "pan-handle,pan-handled,pan-handles,pan handle,pan handled,pan handles,pee,"
      "pee and em,pees,peet,peeted,peeting,peets,pischa,platch,platched,platches,platching,"
      "platchs,platties,plennied,plennies,plenny,plennying,plesk,plesks,pletcho,pletchoes,"
      "plosh,ploshed,ploshes,ploshing,plott,plotts,podooshka,podooshkas,pol,polezny,pols,"
      "polyclef,polyclefs,ponied,ponies,pony,ponying,poog,pooglies,poogly,poogy,poogying,"
      "pooshka,pooshkas,pop-disc,pop disc,pop-discs,pop disc,popdisc,prestoopnick,"
      "prestoopnicks,prostoopnick,prostoopnicks,pretty polly,privodeet,privodeeted,"
      "privodeeting,privodeets,privodevat,privodevats,prod,prodded,prodding,prodovat,prods,"
      "ptitsa,ptitsas,pyahnitsa,pyahnitsas,plovnik,"},
    {"q", ""},
    {"r",
      "rabbit,rabbited,rabbiting,rabbits,radosties,radosty,raskazz,raskazzes,rassoodock,"
      "rassoodocks,raz,razdraz,razdrazled,razdrez,razovat,razrez,razrezed,razrezes,"
      "razrezing,razrezs,razrezzed,razrezzes,razrezzing,razzes,razzied,rock,rook,rooker,"
      "rookered,rookerful,rookerfuls,rookers,rooking,rooks,rot,rots,rotted,rotting,rozz,"
      "rozzes,rozzies,"},
    {"s",
      "sabog,sabogs,sakar,sakars,sakary,sammy,sarky,scoteena,scoteenavak,shaika,shaikas,"
      "sharp,sharps,sharries,shest,shested,shests,shilarnied,shilarnies,shilarny,"
      "shilarnying,shive,shives,shiving,shivvied,shiyah,shiyahs,shlaga,shlagas,shlagnicked,"
      "shlapa,shlapas,shlem,shlemmies,shlems,shoom,shoomier,shoomiest,shooms,shoomy,"
      "shoomny,shoot,shoots,shvat,shvatted,shvatty,silver-like,silver like,sinnies,sinny,"
      "skazat,skazating,skazats,skazatting,skazzed,skirk,skirked,skirking,skirks,"
      "skolliwoll,skolliwolls,skorry,skrike,skriked,skrikes,skriking,skvat,skvating,skvats,"
      "skvatted,skvatty,sladkies,sladkvat,sladky,sloochat,sloochats,sloochatted,"
      "sloochatting,sloochavvy,sloosh,slooshed,slooshes,slooshied,slooshies,slooshing,"
      "slooshy,slooshying,slovo,slovos,smech,smechs,smeck,smecked,smecking,smecks,smot,"
      "smots,smotted,smottied,smotting,smottovat,sneeted,sneeties,sneeting,sneety,snoutie,"
      "snuff,snuff it,snuffed,snuffed it,snuffing,snuffing it,snuffs,snuffs it,"},
    {"so",
      "sobirat,sobirated,sobirating,sobirats,sobiratted,sobiratting,sod,sodded,sodding,"
      "sods,soomka,soomkas,soviet,soviets,sovietted,sovietting,spat,spatchka,spats,spatted,"
      "spatting,splodge,splodges,splosh,sploshes,sploshs,spoogy,staja,stajas,starry,strack,"
      "stracks,stracky,synthemesc,synthemescs,"},
    {"t",
      "tallies,tally,tashtook,tashtooks,tass,tasses,this nochy,tolchock,tolchocked,"
      "tolchocking,tolchocks,tomtick,tomticks,toofle,toofles,tree,"},
    {"u", "ultra-violence,ultra-violent,ultra violence,ultra violent,unplattied,"},
    {"v",
      "vareet,vareeted,vareeting,vareets,vaysay,vaysays,veck,vecks,vellocet,vellocets,"
      "veshch,veshches,viddied,viddies,viddy,viddyed,viddying,voloss,volosses,von,vonied,"
      "vonny,vons,vred,vredded,vredding,vreds,velkish,velkishs,"},
    {"w",
      "warble,warbled,warbles,warbling,with Bog and all his angels,"
      "with bog and all his holy angels and saints,with bog and all his angels and saints,"
      "with bog and all his holy angels,with bog and all his angels,wonk,wonked,wonking,"
      "wonks,"},
    {"x", ""},
    {"y",
      "yahma,yahmas,yahood,yahoodies,yahoody,yahzick,yahzicks,yarble,yarbleless,yarbles,"
      "yeckate,yeckated,yeckates,yeckating,"},
    {"z",
      "zammechat,zasnoot,zasnooted,zasnooting,zasnoots,zheena,zheenas,zoobies,zooby,"
      "zvonock,zvonocks,zvook,zvooks,"},
}};

// No value and an empty text mean different things to word_box_key_press. For "q" the optional
// holds an empty text, so txtList is emptied and both separators go back to ","; for "sob" there
// is no value, and the list already loaded stays. The key "so" works as a second step: a key press
// while the box holds "s" loads the list for "s", in which no item begins with "so", and once the
// box holds "so" the next key press swaps in the list for that key.
std::optional<std::string_view> word_list_for(std::string_view key) {
    // The projection compares the key member alone and as a whole, so "s" does not stop a search
    // for "so", and the order of the entries has no effect on the result while each key stands
    // once. The array size must equal the number of entries: a larger size would pad the array
    // with entries whose key is empty, and an empty word box would then match one of them and have
    // its list cleared.
    const auto found = std::ranges::find(built_in_word_lists, key, &WordList::key);
    // An empty text ends here, as does a capital such as "A", since no stored key equals either.
    // The test must come before the dereference below, because end() refers to no element. Giving
    // nullopt rather than an empty text is what lets words added with Enter stay in the list while
    // the box holds a longer word.
    if (found == built_in_word_lists.end()) return std::nullopt;
    // The view points into a string literal, so it stays valid for the whole run. The caller
    // copies it into txtList, and adding words or changing the separator there leaves the built-in
    // list as it was. The closing "," comes along: "appy polly loggies,appy polly loggy," has two
    // separators and so counts as three items, the last of them empty, which complete_word cannot
    // match because it returns early when nothing is typed.
    return found->text;
}

}  // namespace velkish
