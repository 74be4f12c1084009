// Ordinary English prose for the benchmarks: a short story of a wet week in a
// river town, written for this project.

#include "sample_texts.hpp"

namespace velkish::bench {

// The returned view points at a string literal, which has static storage, so it stays valid for
// the whole run and callers may keep it without copying. Nothing is allocated and no state is
// touched, so repeated calls give the same text. The story opens with "The", so it meets the
// condition that plain_alex in bench/reference.cpp sets for its input, namely that the text does
// not open with a pronoun. Keep that true if the first sentence is ever changed.
std::string_view english_prose() {
    // The raw literal takes every character between the parentheses as it stands, so quotation
    // marks in the dialogue need no escapes and each line break in the source becomes part of the
    // text. The story starts right after the opening parenthesis so that there is no leading
    // newline, while the last sentence is followed by one newline before the closing delimiter.
    // Only a closing parenthesis followed by the word prose and a quotation mark ends the literal,
    // so that sequence must not occur in the story. The view's length is found by scanning to the
    // first null character, so the text must not contain one either. Reflowing paragraphs or
    // changing indentation alters the benchmark input.
    return R"prose(The town of Harrowfield sits at the bend of a slow brown river, and most of the people who live there will tell you, if you ask them, that nothing much has ever happened in it. They say this with a kind of pride. The bridge is old, the church is older, and the bakery on the corner of Mill Street has been run by the same family for four generations. On a Saturday morning the smell of bread drifts down the hill and into the square, where the market stalls go up before the sun is properly awake.

Margaret Ellison had lived in Harrowfield for most of her life. She had left once, at nineteen, to study in the city, and she had come back at twenty-six with a degree in chemistry, a second-hand car and the firm belief that she would only stay for a year. That had been thirty years ago. Now she taught science at the secondary school on the far side of the river, and she knew the names of half the children in town and the parents of the other half.

Every morning she walked to work. It took her twenty minutes if she went straight across the bridge and twenty-five if she stopped to talk to anyone, which she nearly always did. Old Mr. Pike would be sweeping the step of the hardware shop, and he would tell her what the weather was going to do, and he was usually wrong. The postman would wave from the far pavement. The woman who ran the flower stall would hold up a bunch of something bright and shout the price, and Margaret would shake her head and laugh, and on Fridays she would buy it anyway.

The school was a long low building of yellow brick with a flat roof that leaked in three places. The headmaster had been asking the council to mend it for as long as anyone could remember. In the science room there was a bucket under the worst of the leaks, and the children had named it. They called it Gerald. When it rained hard in the night, the first child into the room in the morning would check on Gerald and report how full he was, and the class would take bets on whether he would overflow before lunch.

Margaret did not discourage this. She thought that a bucket under a hole in the roof was as good a way as any to teach children about volume and rates and measurement. One autumn the whole of the second year had kept a chart on the wall, with the rainfall from the weather station in one column and the level in the bucket in another, and by the end of term they had worked out, more or less, how large the hole was. They wrote a letter to the council with their results. The council did not reply, but the local newspaper printed the letter on its third page, with a photograph of the bucket, and for a week or two the children were famous.

Her own house stood at the end of a short lane behind the church. It was narrow and tall, with a blue door and a garden at the back that ran down to a low stone wall and, beyond the wall, a strip of rough grass and the river. In summer she grew beans and tomatoes and far too many courgettes, which she left in bags on the doorsteps of her neighbours when nobody was looking. In winter the garden was mostly mud, and she stayed inside with the radio and a pile of marking and a pot of tea that went cold before she remembered to drink it.

She had a cat, a large grey animal of uncertain temper, which had arrived one wet evening eleven years earlier and had never seen any reason to leave. She called him Doctor, because he had a way of looking at her over the top of an imaginary pair of glasses, as if he were about to give her some unwelcome news about her health. Doctor spent his days asleep on the warm end of the kitchen table and his nights in the garden, conducting a long and complicated war with the cat from next door.

On the morning that this story begins, it was raining. It was not heavy rain, but the fine grey kind that seems to hang in the air rather than fall, and which soaks through a coat before you have noticed that you are wet. Margaret put on her boots and her long green waterproof and took the big umbrella from the stand by the door. Doctor watched her from the table with open contempt. He did not go out in weather like this, and he could not understand why anyone would.

The river was higher than usual. It had rained for most of the week, up in the hills where the water came from, and the brown current moved quickly under the bridge, carrying branches and leaves and, at one point, what looked like a child's yellow ball. Margaret stopped in the middle of the bridge and watched the ball spin away downstream until she lost sight of it among the reeds. Then she looked at her watch, said something under her breath, and hurried on.

Mr. Pike was not sweeping his step that morning. He was standing in the doorway of the hardware shop with his hands in the pockets of his brown coat, looking up at the sky.

"It'll clear by eleven," he said.

"Will it?" said Margaret.

"Bound to. Wind's going round to the west." He nodded, as if the wind had told him so personally. "You'll want to watch that river, though. My father used to say that when the water comes up past the third step by the mill, you start moving the furniture upstairs."

"And where is it now?"

"Second step," said Mr. Pike. "And a bit."

At school, the morning went the way that wet mornings always went. The children came in damp and loud, shaking water from their hair and leaving small puddles under every coat hook. The corridor smelled of wet wool and floor polish. Somebody had lost a shoe, and somebody else had found it and was refusing to give it back until the owner said please in a silly voice. Margaret restored the shoe to its owner without anyone having to say anything in any voice at all, and went into the science room to see how Gerald was doing.

Gerald was nearly full. A thin steady drip fell from the stained square of ceiling above him, and each drop made a small bright ring on the surface of the water. Margaret fetched a second bucket from the cupboard, emptied Gerald into the sink, and put him back in his place. The second bucket she left beside him, just in case. The children, when they arrived, would want to name it. She wondered what they would choose.

Her first class was the third year, twenty-eight of them, aged about fourteen. They were learning about acids and bases, and she had planned a lesson with red cabbage. You boil the cabbage, she told them, and the water turns a deep purple, and then if you add a little vinegar it goes pink, and if you add a little washing soda it goes green, and if you add a lot it goes almost yellow. The children did not believe her. They never believed her about the cabbage, and that was the best part of the lesson, because when the colours changed in front of them they always made the same noise, a kind of long delighted groan, as if she had played a trick on them.

This year the noise was as loud as ever. A boy called Daniel, who sat at the back and rarely spoke, put so much washing soda into his beaker that the liquid turned the colour of weak lemonade, and he held it up to the light and stared at it for a long time. At the end of the lesson he came to her desk and asked, very quietly, whether it would work with other vegetables. Margaret said that it would work with some of them, and that he should try beetroot, and onion skins, and the petals of certain flowers, and write down what happened. He nodded seriously and went away, and she thought that she might have made a chemist of him, or at least a cook.

The rain eased a little at break. Margaret stood in the doorway of the staff room with a cup of coffee and looked out across the playground towards the river. From here you could not see the water itself, only the line of willows along the bank and the grey roofs of the houses beyond. The willows were moving in the wind. It was going round to the west, just as Mr. Pike had said it would, and the clouds were beginning to break up, showing here and there a patch of pale and watery blue.

"He was right, then," she said aloud.

"Who was?" asked Tom Hadley, who taught history and who had come up behind her with his own coffee and a biscuit he had not been offered.

"Mr. Pike. He said it would clear by eleven."

Tom looked at his watch. "It's a quarter to."

"Give it time."

They stood together in the doorway and watched the sky. Tom was a tall untidy man of about forty, with a beard that he trimmed once a month whether it needed it or not, and a habit of telling long stories about kings and battles to anyone who stood still for long enough. The children loved him. The other teachers loved him too, mostly, though they had learned to keep moving when he started on the history of the town drains.

"Have you seen the river?" he asked.

"I walked over it this morning. It's high."

"It's higher now. I came in by the lower road, past the mill. The water's right up to the edge of the path." He broke his biscuit in half and offered her the smaller piece. "My grandmother remembered the big flood. She used to talk about it. The whole of Mill Street under water, she said, and boats in the square, and the church full of people sleeping on the pews because their houses were wet to the ceiling."

"When was that?"

"Before the war. The one before the last one. They built the wall along the bank afterwards, and it has held ever since." He ate his half of the biscuit thoughtfully. "Mostly."

The bell went for the end of break, and they went back to their rooms.

By lunchtime the sun had come out. The playground steamed. The children ran about in it with the special wildness of children who have been kept indoors all morning, and the teacher on duty, a young woman who had only joined the school that September, stood in the middle of it all looking slightly alarmed. Margaret ate her sandwich at her desk and marked a pile of homework about the water cycle. Most of it was correct. Some of it was not. One girl had drawn a very beautiful picture of a cloud with a face, crying rain onto a town that looked a lot like Harrowfield, and had written underneath it, in careful round letters, that the cloud was sad because nobody ever looked up.

Margaret gave her full marks and wrote in the margin that this was true of a great many things.

In the afternoon she had the first year, who were eleven and twelve and still half convinced that science was a kind of magic. She showed them how to make a simple circuit with a battery, a bulb and two lengths of wire, and then she let them try it for themselves. For twenty minutes the room was full of small triumphant shouts as bulbs flickered into life all over the benches. One table could not make theirs work at all, and after a while it turned out that the bulb was broken, and Margaret gave them a new one, and when it lit they cheered as if their team had won the cup.

At half past three the children went home. Margaret stayed behind to tidy the room, put away the wires and the batteries, wipe the benches and empty Gerald, who was filling again, though more slowly now. The second bucket was still empty. Somebody had put a label on it in her absence, written on a strip of masking tape in green felt pen. It said CLAUDE. She looked at it for a moment and decided that she approved.

When she came out of the school the air was cool and clean and the sky was a high clear blue with a few white clouds moving fast across it. The puddles in the playground reflected the clouds. She decided to go home by the lower road, the way Tom had come in, so that she could see the river for herself.

The lower road ran along the edge of the water meadow, between a high hedge on one side and a low fence on the other. Beyond the fence the meadow was under water. It looked like a lake now, smooth and shining, with the tops of the grass showing through in places and a family of ducks sailing across the middle of it as if they owned it. At the far side of the meadow was the river itself, and she could see that it was running very fast, and that it was very full, and that it was a colour she did not like, the colour of milky coffee.

The old mill stood at the point where the lower road met the bottom of Mill Street. It had not been a working mill for a hundred years. For a while it had been a warehouse, and then for a while nothing at all, and now a couple from the city had bought it and were turning it, very slowly, into a house. There was scaffolding up one side and a skip full of broken plaster by the door. The stone steps that led down from the road to the old mill race were half covered with water. Margaret counted them. She could see the top step clearly, and the second step under a thin sheet of moving water, and below that nothing but the brown rush of the river.

She stood and looked at it for a long time. Then she walked up Mill Street to the hardware shop.

Mr. Pike was behind his counter, weighing out nails for a customer. He glanced up when the bell over the door rang, and when he saw her face he finished with the nails, took the money, counted out the change, and waited until the customer had gone before he spoke.

"You've been down to the mill," he said.

"It's over the second step."

He nodded slowly. "I know. I went and looked at two o'clock." He came out from behind the counter and stood beside her at the window, looking down the street towards the river. "It'll be over the third by tonight, if it keeps raining in the hills. I rang my cousin up at Castleton. She says it hasn't stopped there since Tuesday."

"What do we do?"

"Nothing, yet." He scratched his chin. "The council will be watching it. There's a man whose job it is to watch it. If it gets bad they'll put the warning out on the radio, and the fire brigade will come round with the sandbags." He smiled a little. "And then we'll see whether the wall is as good as my father thought it was."

Margaret walked home slowly through the square. The market was long over and the stalls were gone, and the cobbles were wet and shining in the late sun. A few people were about, carrying shopping or walking dogs, and she noticed that more than one of them was going the same way she had come, down towards the river, and coming back with a thoughtful expression. Outside the bakery a small group had gathered and were talking in low voices. She caught the words sandbags, and radio, and nineteen thirty-something.

At home, Doctor was waiting for her on the kitchen table with the air of a creature who has been kept waiting far too long for his dinner. She fed him, and made herself a cup of tea, and drank it, for once, while it was still hot. Then she went out into the garden.

The river had come up. The strip of rough grass beyond her wall was gone, and the water was moving past the bottom of the wall itself, fast and brown and strangely quiet. A branch went by, turning slowly. Then a plastic bottle. Then something she could not identify, a dark shape that might have been a bundle of rags or a drowned animal or simply a clump of weed. She watched the water for a while and tried to judge how high the wall was above it. Three feet, perhaps. A little more.

She went back indoors, turned on the radio, and started carrying things upstairs.

It is surprising how much a person owns, and how little of it matters, when the question is what to carry up a flight of narrow stairs before the water comes in. Margaret began with the obvious things: the photographs in their frames on the sideboard, the box of letters from her mother, the good rug from the front room, the radio itself, which she took up last and set on the landing so that she could still hear it. Then she stood in the kitchen and looked around her, and found that she did not know what to do next. The table was too big. The fridge was too heavy. The books, hundreds of them, filled every shelf in the front room, and she could not possibly move them all.

In the end she chose the books she would be saddest to lose and carried those, an armful at a time, until her back ached and the spare bedroom was stacked to the window with them. Doctor watched all this from the bottom step with deep suspicion. Whenever she came down for another load he followed her into the front room and sat in the middle of the floor, exactly where she needed to walk, and looked up at her as if to ask what on earth she thought she was doing.

At nine o'clock the radio said that the river authority had issued a flood warning for the whole of the lower valley, including Harrowfield. It advised people living near the river to move valuables to higher floors, to keep a torch and a change of clothes ready, and to listen for further news. Margaret had already done all of these things. She made another cup of tea and sat on the stairs to drink it, with Doctor beside her, and listened to the rain, which had started again.

At half past nine there was a knock on the door. It was Tom Hadley, in a long coat that was dripping wet, with a torch in one hand and a shovel in the other.

"They're filling sandbags in the square," he said. "The fire brigade brought a lorry load of sand and a great pile of empty bags, and they need people to fill them. I thought you might want to come. Unless you're busy."

Margaret looked back at the hallway, at the empty shelves and the bare floor and the cat on the stairs.

"I'm not busy," she said, and went to get her coat.

The square was full of light and noise. The fire engine was parked by the church with its lamps on, and a second lorry had backed up beside it, and there was a great heap of wet yellow sand in the middle of the cobbles with a dozen people around it, shovelling sand into bags while other people held the bags open and tied them and stacked them. Margaret recognised nearly all of them. There was the woman from the flower stall, with her sleeves rolled up. There was the baker and his two sons. There was Mr. Pike, directing operations from the steps of the war memorial with the confidence of a man who had been waiting his whole life for exactly this evening. There were parents of children she had taught, and children she had taught who were now parents themselves, and a group of teenagers from the school who looked embarrassed to see her and then, after a while, forgot to be.

She took a shovel and joined in.

It was hard work, and wet, and after the first half hour her arms and shoulders burned. But there was something about it that she found she liked. Nobody talked very much. There was the scrape of the shovels and the soft thump of the full bags as they were dropped on the pile, and every now and then somebody would make a joke and the people nearest would laugh, and then the work would go on. When a bag split and spilled sand over somebody's boots, everyone cheered. When the flask of soup came round, everyone stopped, and drank, and started again.

At about eleven the firemen began to take the sandbags down Mill Street towards the river. Margaret went with them. At the bottom of the street the water had come right up over the lower road, and the old mill stood in a wide sheet of it, brown and moving, with the scaffolding reflected upside down in the surface. The third step had gone. The firemen were building a low wall of sandbags across the end of the street, and a line of people was passing bags from hand to hand to reach them, and Margaret took her place in the line and passed the bags along.

The man next to her was the new husband from the mill. He was young, about thirty, with a pale worried face and expensive boots that were not made for this. He told her, between bags, that they had only moved in three weeks earlier, that their furniture was still in boxes on the ground floor, that they had been told by the estate agent that the mill had not flooded in living memory.

"It hasn't," said Margaret. "Not in living memory. But memory isn't very long, in the end."

He looked at her, and then he laughed, a little wildly, and passed her another bag.

They worked until well after midnight. By then the wall across the end of Mill Street was three bags high and the river had stopped rising, or seemed to have stopped. The water lapped against the sandbags but did not come over them. The firemen said that the worst was probably past, and that the rain in the hills had eased, and that they would know for certain by morning. One by one the people in the line went home. Tom walked Margaret back through the square, where the heap of sand was much smaller now and the lorries had gone, and left her at the end of her lane.

"Thank you for coming," he said.

"Thank you for asking me."

He nodded, and turned up his collar, and walked off into the rain with his torch swinging, and she watched the little light go bobbing away between the houses until it turned the corner and was gone.

She slept badly, and woke early, and went straight out into the garden in her dressing gown. The rain had stopped. The sky was pale and still, with a low mist lying over the water, and the whole world seemed very quiet. The river was still high. It had come up another foot in the night, and now it was moving past only a hand's width below the top of her wall. But it had not come over. She stood and watched it for a long time, and while she watched, she thought she could see it beginning, very slowly, to fall.

By the time she had dressed and fed the cat and eaten a piece of toast, she was sure of it. There was a dark line on the stones of the wall where the water had been, and the water was now below the line, and the gap was growing. She stood at the kitchen window and felt a great tiredness come over her, and at the same time a kind of lightness, as if she had put down a heavy weight that she had not known she was carrying.

It was a Saturday, and there was no school. She walked into town. The square was busy, busier than a normal Saturday, because everyone who had been out with the sandbags had come back to see what had happened, and everyone who had not been out had come to hear about it. The market was open, though only half the usual stalls had come. The baker had sold out of bread by nine. People stood about in small groups and talked, and laughed, and told each other stories about the night before, and the stories had already begun to grow.

Mr. Pike was on the steps of the war memorial again. He had a cup of tea in his hand and a look of great contentment on his face.

"Second step," he said, when he saw her. "And falling."

"You were right about the wind," said Margaret.

"I'm usually right about the wind," he said. "It's the rain I can never get the hang of."

She went down Mill Street to see the mill. The wall of sandbags was still there across the end of the street, dark and wet and sagging a little in the middle. Beyond it the lower road had reappeared, covered in a thick layer of brown mud and broken branches. The water meadow was still a lake, but a smaller one, and the ducks had gone. At the mill, the young couple were standing outside their front door in their expensive boots, which were now ruined, looking at the tide mark on the stone about a foot up the wall. The water had come into the ground floor after all, through a drain that nobody had known about, and their boxes were wet, and their new floor was spoiled. But the wall of sandbags had held back the worst of it, and the house was still standing, and so were they.

The young man saw Margaret and lifted a hand.

"Living memory," he called. "It's a good deal longer now."

Margaret laughed and waved back.

On Monday the school was open again. The river had gone down almost to its normal level, leaving a wide band of mud and rubbish along both banks, and a team from the council had come with a lorry to start clearing it. The lower road was closed. The children were full of the flood, and full of stories about it, most of which were not true. Somebody's uncle had seen a pike as long as a car swimming down Mill Street. Somebody's grandmother had been rescued from her roof by a helicopter. Somebody had found a shoe in the mud by the bridge, and it was the same shoe that had been lost in the corridor the week before, which was obviously impossible and which everybody believed at once.

In the science room, Gerald was empty and Claude was dry. Margaret put them side by side on the bench at the front of the room, and when the third year came in she told them that today, instead of acids and bases, they were going to talk about rivers: where the water comes from, how fast it moves, why it rises and why it falls, and what people had done, over hundreds of years, to try to keep it where it belonged. The children groaned, but not very loudly. Daniel, at the back, had brought in a jar of something dark red and was holding it up to show his neighbour. Beetroot, she thought. Good.

She picked up a piece of chalk and wrote the word RAIN at the top of the board, and underneath it, after a moment, the word HILLS, and then an arrow, and then the word TOWN. And then, because it seemed important, and because she had learned something that week that she wanted them to know, she drew a small square at the bottom of the board and wrote beside it, in capital letters, the word PEOPLE.

"Right," she said. "Who can tell me what this arrow means?"

Twenty hands went up at once.

Two weeks later there was a meeting in the town hall. It had been called by the council to discuss what had happened and what might be done about it, and the notice on the board outside the library said that it would begin at seven o'clock and that all were welcome. By a quarter to seven every chair was taken, and people were standing along the walls and crowding in the doorway at the back, and the caretaker was going round opening the windows because the room had grown so warm.

Margaret found a place near the front, between Tom Hadley and the woman from the flower stall. On the platform sat three men and a woman from the council, behind a long table covered with a green cloth, and an engineer from the river authority with a folder of maps and a projector that would not work. It took him ten minutes to make it work. When at last a picture of the valley appeared on the white sheet behind him, somebody at the back clapped, and then everyone clapped, and the engineer went a deep shade of red and said thank you in a small voice.

He spoke for half an hour. He explained where the rain had fallen, and how much, and how quickly it had run off the hills, and why the river had risen so fast. He showed them a map of the town with the flooded streets coloured blue, and a graph of the water level at the gauge below the bridge, with a sharp peak in the middle of it like the outline of a mountain. He said that the wall along the bank had done its job, mostly, but that it was old and had been built for a different river, because the river had changed, and the weather had changed, and the fields up in the hills were drained differently now than they had been when the wall was made. He said that it would happen again. He did not know when.

Then the questions began. A man wanted to know who would pay for his carpets. A woman wanted to know why the warning had come so late. The baker wanted to know whether the council had any plans at all, and if so, what they were, and if not, why not. The young couple from the mill sat in the second row holding hands and did not ask anything, but listened to every word. The councillors answered as well as they could, which was not very well. They talked about budgets and reports and consultations. They promised to write to the government. They said that they would set up a committee.

Towards the end, Mr. Pike stood up. The room went quiet. He had not been expected to speak, and he did not look like a man who enjoyed speaking in public; he held his cap in both hands and turned it round and round as he talked.

"My father," he said, "kept a book. Every time the river came up past the steps by the mill, he wrote it down. The date and the height and what the weather had been doing in the hills. He started when he was a boy, and he kept it up until he died, and then I kept it up after him." He reached into the pocket of his coat and took out a small battered notebook with a black cover. "It's all in here. Seventy years of it. I don't know if it's any use to anybody. But you're welcome to it, if it is."

The engineer from the river authority came down from the platform and took the notebook from him, very carefully, as if it might break. He opened it and turned a few pages, and his face changed.

"This," he said, "is exactly the kind of thing we never have."

There was a silence, and then the room began to clap again, louder this time, and Mr. Pike sat down abruptly and looked at the floor, and the woman from the flower stall leaned across and patted him on the knee.

After the meeting, people stood about in the street outside and talked. It was a clear cold night, and the stars were out over the church tower, and the river could be heard somewhere below the square, running quietly between its banks as if it had never done anything wrong in its life. Margaret and Tom walked down to the bridge and leaned on the parapet and looked at the water.

"Do you think they'll do anything?" asked Tom.

"The council? Eventually. After the committee has met, and written its report, and somebody has read it." She smiled. "In living memory, perhaps."

"And in the meantime?"

"In the meantime we know where the sand is kept. And how to fill the bags. And who will turn up." She looked down at the dark water. "That isn't nothing."

They stood for a while in silence. A train went by on the far side of the valley, a long line of lighted windows moving through the dark. An owl called from the trees along the bank. Somewhere up the hill a dog barked twice and then stopped.

The roof of the science room was mended the following spring. Nobody was quite sure why it happened then, after so many years of letters, but there were rumours that the photograph of Gerald in the newspaper had been seen by somebody important, and that the somebody had been embarrassed. The builders came in the Easter holidays and took the old roof off and put a new one on. When the children came back, the stained square of ceiling had been painted white, and there was no drip, and the two buckets stood empty and useless in the corner.

The third year held a small ceremony. They carried Gerald and Claude out to the school garden and filled them with earth and planted them with red cabbage, because, as Daniel pointed out, that was what they had learned the most from. The headmaster made a short speech. The cabbages grew well that summer, and in the autumn the first year boiled them, and added vinegar, and added soda, and watched the colours change, and made the same long delighted noise that children always make.

Margaret stood at the back of the room and listened to it, and thought that it was, all things considered, a very good noise to spend a life listening to.
)prose";
}

}  // namespace velkish::bench
