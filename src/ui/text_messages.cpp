/*
 * Holds the bestiary's pages in two tables, ordinary enemies and bosses, and answers an index with
 * a name, lore, life or numbered tag as a string. Every lookup goes through creature, which turns
 * an index outside the table into null. For the pages themselves, known_enemy and known_boss also
 * ask for the creature's key in global.savedata, so a page stays hidden until that key is there.
 * Small formatters then turn the pointer into text, and null into a placeholder or an empty
 * string. The numbered tags skip the savedata check. Savedata is only read here, never written.
 */
#include "ui/text_messages.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "core/globals.h"

namespace {

// One page of the book. The views point at string literals, which live as long as the program, so
// the tables copy no text and a page can be handed out by pointer. A view of a temporary string
// would dangle. The tables fill the fields by position, so name, life and lore have to keep this
// order.
struct Creature {
  std::string_view name;
  // A figure to print and nothing more: life_of turns it into text, and no function here reckons
  // with it. Blood Skeleton shows 666 although its lore says it cannot be destroyed.
  int life;  // as the bestiary shows it
  // Written as neighbouring literals, which the compiler joins with nothing between them, so a
  // piece has to end in its own space where the sentence goes on. A comma between two pieces would
  // count as one more field and fail to compile. The text carries no line breaks, so it has to be
  // wrapped where it is drawn.
  std::string_view lore;
};

// The place in the table is the creature's number: Zombie at index 0 goes with the key bestiary0
// and the tag 01.Zombie. Moving, inserting or removing a page would tie keys already saved to
// other creatures, so a new page belongs at the end, with bestiary_enemy_count raised to match.
// More pages than the count fail to compile, while fewer compile quietly and leave blank pages at
// the end, with an empty name and a life of 0.
constexpr std::array<Creature, bestiary_enemy_count> enemies{{
    {"Zombie", 1,
     "The castle buries nothing for long. What the hunter takes for a stain on the flagstones is a villager who "
     "came to the gate to beg and was kept. It gathers itself when warm feet pass, shuffles, then breaks into a run. "
     "Whip it while it rushes and it slumps back into the floor, only to rise again behind you."},
    {"Black Leopard", 3,
     "Kept in the dining hall as a pet of the master's table, it crouches until it has your measure, then comes in "
     "two long bounds. Stand your ground and strike as it lands: a leopard in the air cannot turn."},
    {"Vampire Bat", 3,
     "Clusters of them hang in every vault of the castle, asleep and upside down. They wake to the sound of boots, "
     "and once awake they never give up the chase. Better to take one down in its first dive than to be followed "
     "through three rooms."},
    {"Fish-Man", 4,
     "Bred in the cisterns under the castle from fishermen who drank the moat. It leaps from the water, waddles "
     "ashore and spits fire, then slips back under. Killing one buys only a moment: the water gives another back "
     "soon after. Once you run like the wind, the blobs come with them."},
    {"The Black Knight", 16,
     "An oath-sworn guard whose oath outlived him. He walks his round, jumps at the sight of a stranger as if "
     "surprised to be seen, and charges behind his spear. Let the spear pass, then strike while he backs away to "
     "charge again."},
    {"Medusa Head", 1,
     "The Gorgon in the depths sheds her heads as a tree sheds leaves, and they drift through the corridors on "
     "slow waves. They come at a steady beat. Count it, and time your jump between the crests."},
    {"Ghost", 16,
     "A servant who died waiting for an order that never came. It keeps out of sight while you pass, but linger "
     "and it loses patience, appears with a howl and follows you. Keep moving through haunted halls."},
    {"Dragon Skull Cannon", 24,
     "The skull of a wyrm from the castle's first siege, bolted to a cart and filled with coals. It cannot move "
     "and cannot aim far, but it breathes fire the length of a corridor. Duck under the stream or climb above it, "
     "and break the jaw from close in."},
    {"Stained-Glass Ghost", 64,
     "The chapel window held a saint once. The master's touch made it a thing of glass and spite that walks the "
     "chapel floor. Every blow scatters sharp shards, and the more it cracks the faster it walks. End it quickly, "
     "or the floor becomes a field of glass."},
    {"Slime", 1,
     "The castle's cooks blame the laboratory, the laboratory blames the cooks. Slimes come in blueberry, grape, "
     "peanut butter and strawberry, and each hops on a whim of its own. One lash bursts them. Nobody has dared to "
     "taste one."},
    {"Beholder", 8,
     "A single eye with no body to speak of, said to be the master's watchman. It rests, rises to the hunter's "
     "height, then hurtles across the room in a line. Change your height when it lines up and it flies past."},
    {"Gargoyle", 32,
     "Carved to keep rain off the battlements, woken to keep hunters off them. It leaves its perch to circle the "
     "room, then settles in a corner to spit two volleys at you. Watch the corner it picks and stand out of its "
     "line before it opens its mouth."},
    {"Skele-Dragon", 40,
     "Its body was walled into the catacombs long ago; only its neck and head still move. It slides out of the "
     "stone when it sees you, bobs on its bones and spits waves of fire. Strike the head: when it dies the whole "
     "neck comes apart bone by bone."},
    {"Blazing Spirit", 20,
     "A candle flame that learned to hate. It sleeps in its wick until the hunter comes close, then darts three "
     "times to the corners of the room and fires from each. Hurt it well: it shrugs off blows faster than most."},
    {"Hunchback", 1,
     "The master's errand boy, who never stops hopping. He bounds about in bursts of five and lands on whatever is "
     "below him. Eagles carry him in from above and let him fall on the hunter's head, so look up when you hear "
     "wings."},
    {"Skeleton", 8,
     "The castle's common soldier. It paces around its post and lobs bones in high arcs. Every hunter who ever "
     "walked these halls has met one first, and every hunter has learned that a bone thrown high lands behind "
     "you if you run at the thrower."},
    {"Raven", 1,
     "Morvath's ravens watch from the rafters and report to no one but him. One drops from its perch, wheels "
     "above you and swoops down and up again in a U. Stand still and strike at the bottom of the curve."},
    {"Stone Man", 32,
     "A statue of a mason who built the castle's walls, cursed to keep guarding them. Strike it and it splits in "
     "two, each half carrying on the fight. Hit the pieces hard and fast, before the room fills with stone."},
    {"Hellhound", 9,
     "Once a hunter learns to dash, the master sends his kennels a faster breed. The hellhound leaps like the "
     "leopard it replaced, but sooner and farther. Strike early; by the time it lands it is already past you."},
    {"Floating Skull", 1,
     "A skull that forgot to fall. It drifts high in the room and sprays bones over everything below. It is frail "
     "as an eggshell; the trouble is reaching it."},
    {"Spider", 9,
     "It waits beyond the edge of sight, above the ceiling or below the floor, and crawls in when you pass. Its "
     "web sticks you fast. Keep an eye on the top and bottom of the screen, and never stand still where silk "
     "hangs."},
    {"Mini-Mummy", 20,
     "Small servants buried with the pharaoh in the ruins' tomb, to wait on him in the next life. Their master "
     "sleeps lightly; they do not sleep at all. They pace their aisles and fling bandages that flutter through the air "
     "in waves. "
     "Duck the low ones, jump the high."},
    {"Thornweed", 1,
     "Rooted in the cracks of the courtyard. It is nothing but a tuft until you step close, then it rears up in "
     "spikes. One stroke cuts it down."},
    {"Eagle", 1,
     "A bird of the high towers that the master trained to carry. It flies in from above the room with a "
     "Hunchback in its talons and drops him on the hunter. Kill the eagle early and the cargo falls where it "
     "will."},
    {"Wall-Widow", 1,
     "A spider grown so patient it has become part of the masonry. She lies flat in the wall until you are "
     "within reach. If a stretch of wall looks too clean, whip it first."},
    {"Swamp Thing", 16,
     "The marsh beyond the courtyard's hedges has a thing in it, and the thing has learned caution. It rises like "
     "a zombie, but the moment a whip is drawn close by it sinks back into the mud. Strike from farther off, or "
     "strike without warning."},
    {"Water Blob", 1,
     "A drop of the moat that came alive. It hides in its pool, splashes out when you come near and homes in on "
     "you. The Fish-Men bring them along once the hunter is quick on his feet, and the fountain counts them."},
    {"Frog", 12,
     "Grown fat on the laboratory's spilled tonics. It sits, hops twice, and lashes its long tongue at whatever is "
     "in front of it. Its tongue reaches farther than it looks: strike from above."},
    {"Mudman", 80,
     "A zombie made of the heavy clay of the mine, slow to rise and slower to fall. It takes a long beating. Let "
     "it rush, dodge, and hit it while it turns."},
    {"Bone Scimitar", 17,
     "A skeleton who kept his sword when the flesh went. He paces, jumps and stabs, and stabs again whenever "
     "the hunter comes near. His blade reaches past his body, so strike from the edge of your whip's range."},
    {"Yorick", 20,
     "A skeleton who lost his head and spends eternity kicking it about the floor. The skull rolls and bounces "
     "where it will, and the body follows it. Mind the head as much as the body."},
    {"Winged Guard", 1,
     "The master's flying sentries, sent across the halls in long waves. They are cheap and there are always "
     "more. Time your passage between them rather than fighting each."},
    {"Lesser Demon", 32,
     "Summoned in place of the Stone Men once the hunter learned to dash. It flies up, hovers and rains fire. "
     "Where a stone man stood you will find one of these, so come prepared."},
    {"Killer Toys", 1,
     "The toy room's collection came alive one night and has not slept since. Balloons float up from below, a "
     "clown charges like a knight, a toy bat homes in on you and a doll flies to the corners to shoot. They share "
     "one page, for none of them will admit to being different."},
    {"Killer Mirror", 10,
     "A dressing mirror that stands in the toy room like a forgotten thing. Come near and it starts to hop "
     "at you without rest. It shows the hunter his own face as it comes."},
    {"Jack O'Bones", 8,
     "A skeleton who wears a pumpkin's grin and throws shots that bounce along the floor. Jump over the bounce "
     "rather than ducking under it."},
    {"Dulachan", 1,
     "A headless swordsman who keeps his distance, measuring the hunter from afar, then lunges across the room "
     "in an instant, leaving steel in the air behind him. Do not stand in his path when he sets his feet."},
    {"Golden Guard", 50,
     "The Black Knight's gilded elder, who arrives once the hunter can dash. He keeps his distance and throws "
     "spears straight, high or low. Read his arm: a high throw can be ducked, a low one jumped."},
    {"Gremlin", 1,
     "Once the thunder whip cracks in the castle, the Hunchbacks send their cousins. A Gremlin notices you twice "
     "as fast and hops with a grin. It is as frail as the hunchback it replaced."},
    {"Frosty Bones", 8,
     "A skeleton that slept in the ice cellar too long. Its bones fly straight at you, not in an arc. Step aside "
     "instead of jumping."},
    {"Creeper Bones", 45,
     "A wandering skeleton that means no harm until you provoke it. Then it rumbles and bursts into a ring of "
     "shards. It leaves nothing behind but the shards, so leave it alone unless it stands in your way."},
    {"Blood Skeleton", 666,
     "A skeleton soaked in the master's wine. One hit breaks it into a puddle, and the puddle stands up again. "
     "It cannot be destroyed, only delayed, which is why it shows so much life. Strike it and walk on."},
    {"Bone Claymore", 17,
     "A skeleton swordsman with a blade taller than itself. It fights like the Bone Scimitar, paces, jumps and "
     "thrusts, but the claymore reaches farther still."},
    {"Axe Knight", 60,
     "Heavy armour that keeps its distance and throws. Level with you, it throws an axe that flies out and comes "
     "back; above or below, it lobs one in an arc. Jump the first on its way back as well as on its way out."},
    {"Freddie", 30,
     "A swordsman who lunges like the Dulachan but keeps his blade in his hand. The steel is only where his arm "
     "is, so a careful hunter can strike after the lunge has passed."},
    {"Ectoplasm", 24,
     "A ghost that has eaten other ghosts. It waits unseen and chases with a roar, like any ghost, but it takes "
     "more beating. It is what servants become when they wait too long."},
    {"Rose Demon", 50,
     "Planted in the master's garden when he was young, and fed on visitors. It cannot move, but while you stand "
     "in front of it, it fires volley after volley of thorns. Approach from behind, or from above."},
    {"Blue Crow", 1,
     "A raven of the towers, blue with cold. It perches, circles and swoops in the same U as its black cousin. "
     "Strike at the bottom."},
    {"Burning Man", 32,
     "A man who tried to burn the castle down and burns still. He paces slowly and leaves a trail of flames "
     "behind him. Keep him moving and the floor burning where he has been, not where you are going."},
    {"Harpy", 1,
     "A winged woman who does the Eagle's work in the high halls, carrying a Gremlin and dropping it on the "
     "hunter. Take her down first."},
}};

// Bosses are numbered from 0 on their own: index 0 is Phantom Bat here and Zombie among the
// enemies. The order is bound to the saved keys just as it is there. Some of the lore states rules
// of play, such as the hit that costs the crown in Mummy Man's tomb. Nothing here enforces them,
// so a change to such a rule needs a change to the words as well.
constexpr std::array<Creature, bestiary_boss_count> bosses{{
    {"Phantom Bat", 200,
     "The castle's doorkeeper, a bat as big as a coach that lives in the roof of the entrance hall and tests each "
     "newcomer. It swoops in dives and spits balls of fire. Lesser copies of it haunt other rooms of the castle, "
     "and each one killed counts here too. Stand in the middle, watch its dive and strike as it climbs."},
    {"Medusa", 500,
     "Queen of the lower halls, she who turned the castle's first hunters into the statues along its walls. Her "
     "gaze, her snakes and her sword all reach farther than a whip. She leaps across the room and commands her "
     "snakes to bite. Keep off the ground when her eyes light up, and strike her after each leap."},
    {"Golem", 200,
     "A giant of clay and stone built in the laboratory to guard its secrets. Its body shrugs off every blow. "
     "Only its weak spot can be hurt. It vomits, spits and punches the ground so that spikes rise. Watch for the "
     "weak spot to show and put everything into it. The laboratory's notes say it was meant to carry stone for the "
     "castle's repairs."},
    {"Mummy Man", 270,
     "The pharaoh of the ruins, sealed in a tomb with four of his brothers. When the first is laid to rest the "
     "next coffins open, two at a time, until all five have fought. They whip with their bandages and teleport. "
     "Kill them one by one and keep track of the coffins. A hunter who is hurt even once, from the moment he steps "
     "into the tomb, earns no crown."},
    {"The Creature", 370,
     "Stitched together in the laboratory from many dead and brought to life by lightning. It punches, pounds the "
     "ground to send shockwaves, elbows and throws bottles that burn. It is slow between blows: strike then, and "
     "jump the shockwaves. Its makers fled the laboratory the night it woke, and it has waited for them to come back "
     "ever since."},
    {"Mirror Monster", 500,
     "The castle has a mirror that remembers everyone who looked into it. When the hunter stands before it, it "
     "steps out as a copy of him and fights with his own whip, his own knives, axes and holy water. To beat it, "
     "the hunter must fight better than himself. Each blow breaks its glass a little more."},
    {"Granfalloon", 500,
     "A great ball of corpses bound together by the master's will. As it is hurt, bodies drop from it and crawl "
     "after the hunter. It rolls and spits. Strike the core between the bodies, and clear the crawlers before they "
     "reach you. Among the bodies are hunters who came before; some still wear their hats."},
    {"Cthulhu", 500,
     "The drowned idol at the bottom of the catacombs dreams, and some of its dreams crawl out of the water. It "
     "screams to stun, sprays the room and rises out of the black water in coils. Nothing in the castle is older, "
     "not even the master. He built his catacombs above it to keep it asleep, and it is waking anyway."},
    {"The Grim Reaper", 500,
     "The master's oldest servant, Death itself, bound to the castle so that Morvath need never face it. It flies "
     "about the hall and throws scythes that spin and turn. Keep moving, strike when it stops to throw, and do "
     "not be in the scythes' path when they come back. It does not hate the hunter. It only keeps its appointments."},
    {"Dark Lord Morvath", 666,
     "Lord of the castle, master of every creature in this book. He rises again every hundred years, and every "
     "hundred years a hunter climbs the keep's long stair to meet him. On his throne he throws fire and darkness. "
     "Beaten, he casts off his body and fights on as a ghost, harder than before. When he falls a second time the "
     "castle falls with him."},
}};

// The size is a template parameter so that one function serves both tables, each checked against
// its own length. The pointer leads into the table itself, which lasts as long as the program, so
// it can be kept and must not be freed.
template <std::size_t N>
const Creature* creature(const std::array<Creature, N>& table, int index) {
  // Both ends are tested before the cast, since -1 as a size_t would become a huge index. N is
  // cast to int to keep the comparison signed. The last page is at N - 1, and N itself already
  // gives null.
  return index >= 0 && index < int(N) ? &table[std::size_t(index)] : nullptr;
}

// Only the presence of the key counts. The value stored under it is not looked at, so even a key
// saved with a zero reads as killed, and a page can be hidden again only by removing its key.
bool killed(const std::string& key) { return global.savedata.contains(key); }

// Null stands for two cases that the formatters cannot tell apart: no such enemy, and one whose
// key is not in savedata. Nothing is remembered between calls, so a key added during play opens
// the page on the next call.
const Creature* known_enemy(int index) {
  const Creature* found = creature(enemies, index);
  // The range comes first: with a bad index the key is neither built nor looked up, so a stray
  // entry in savedata cannot open a page that does not exist.
  return found && killed(bestiary_key(index)) ? found : nullptr;
}

// The table and the key function have to be changed as a pair. With bestiary_key here, killing a
// Zombie, number 0, would open the page of Phantom Bat, which is number 0 among the bosses.
const Creature* known_boss(int index) {
  const Creature* found = creature(bosses, index);
  return found && killed(bestiary_boss_key(index)) ? found : nullptr;
}

// The same string for every hidden creature, so its length gives no hint of the name behind it.
constexpr std::string_view unknown_name = "????????????";

// Null gives the placeholder, so a hidden creature still fills its line. The conversion is spelled
// out because a string_view does not turn into a std::string by itself.
std::string name_or_unknown(const Creature* known) {
  return known ? std::string(known->name) : std::string(unknown_name);
}
// Null gives an empty string and not the placeholder, so the question marks stand for the name
// alone.
std::string lore_of(const Creature* known) { return known ? std::string(known->lore) : std::string(); }
// Null gives an empty string rather than 0, which would read as a real figure. Mudman, once known,
// gives 80.
std::string life_of(const Creature* known) { return known ? std::to_string(known->life) : std::string(); }

// Takes the index beside the page because a Creature does not hold its own number; the two have to
// belong together, or the tag shows the wrong number. Zombie with index 0 gives 01.Zombie, and
// Dark Lord Morvath with index 9 gives 10.Dark Lord Morvath.
std::string tag(const Creature* found, int index) {
  // Has to come before the name is read below. An index outside the table gives an empty tag,
  // without even a number.
  if (!found) return {};
  // Wide enough for any int: at most eleven characters with the sign, then the dot and the closing
  // null, which makes thirteen.
  char place[16];
  // The tables count from 0 and the tags from 1. The number is padded to two digits, so index 8
  // gives 09. and index 11 gives 12., and tags below 100 keep one width. A third digit would be
  // printed in full, not cut.
  std::snprintf(place, sizeof place, "%02d.", index + 1);
  // One side of the plus has to be a std::string, since a char array and a string_view cannot be
  // added.
  return place + std::string(found->name);
}

}  // namespace

// The number counts from 0 and is not padded, so enemy 7 is bestiary7, while its tag starts with
// 08. Saves hold these strings, so another format would hide every page already opened. The number
// is not checked against the table here.
std::string bestiary_key(int enemy_number) { return "bestiary" + std::to_string(enemy_number); }
// The added word keeps the two numberings apart in one savedata: enemy 3 is bestiary3 and boss 3
// is bestiary_boss3, and no enemy number can produce a boss key.
std::string bestiary_boss_key(int boss_number) { return "bestiary_boss" + std::to_string(boss_number); }

// Name, lore and life all pass the same check for an index, so a page opens as a whole. Fish-Man
// is index 3: without bestiary3 the three calls give the placeholder and two empty strings, and
// with it his name, his lore and 4.
std::string bestiary_names(int index) { return name_or_unknown(known_enemy(index)); }
std::string bestiary_entries(int index) { return lore_of(known_enemy(index)); }
std::string bestiary_hp(int index) { return life_of(known_enemy(index)); }
// The boss calls follow the same pattern over their own table and keys. Index 1 is Medusa and
// waits for bestiary_boss1; the key bestiary1 belongs to Black Leopard and opens nothing here.
std::string bestiary_boss_names(int index) { return name_or_unknown(known_boss(index)); }
std::string bestiary_boss_entries(int index) { return lore_of(known_boss(index)); }
std::string bestiary_boss_hp(int index) { return life_of(known_boss(index)); }

// Goes straight to the table, past the savedata check, so the tag names an enemy whether it has
// been killed or not: index 5 gives 06.Medusa Head even with empty savedata. Where an unmet enemy
// has to stay hidden, enemy_list_nametags or bestiary_names is the one to use.
std::string enemy_nametags(int index) { return tag(creature(enemies, index), index); }
// Names a boss before it is beaten as well. The count starts again at 01, so 01.Phantom Bat and
// 01.Zombie both exist and the number alone does not tell the tables apart.
std::string boss_nametags(int index) { return tag(creature(bosses, index), index); }

// Despite the likeness to enemy_nametags, this one does check savedata and puts no number before
// the name. It also differs from bestiary_names, giving an empty string where that gives the
// placeholder. Ghost, index 6, comes back as Ghost once bestiary6 is there, and as nothing before.
std::string enemy_list_nametags(int index) {
  const Creature* known = known_enemy(index);
  return known ? std::string(known->name) : std::string();
}
