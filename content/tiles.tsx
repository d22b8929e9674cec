<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="tiles" tilewidth="8" tileheight="8" tilecount="160" columns="40">
 <image source="tileset.png" width="320" height="32"/>
 <tile id="0">
  <properties>
   <property name="code" type="int" value="1"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="castle brick wall"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="code" type="int" value="2"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="dressed stone block"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="code" type="int" value="3"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="stone ledge"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="code" type="int" value="4"/>
   <property name="role" value="platform, back"/>
   <property name="shows" value="oak beam (background)"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="code" type="int" value="5"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="wooden plank"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="code" type="int" value="6"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="gilded beam"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="code" type="int" value="7"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rough inner stonework"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="code" type="int" value="8"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="stone balustrade"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="code" type="int" value="9"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="stone column"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="code" type="int" value="10"/>
   <property name="role" value="stair rising left, back"/>
   <property name="shows" value="stone stair rising left"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="code" type="int" value="11"/>
   <property name="role" value="stair rising right, back"/>
   <property name="shows" value="stone stair rising right"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="code" type="int" value="12"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="shelf on a bracket"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="code" type="int" value="13"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="carpeted walkway"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="code" type="int" value="14"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="floor spikes"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="code" type="int" value="15"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="flagstone floor edge"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="code" type="int" value="16"/>
   <property name="role" value="decoration, back"/>
   <property name="shows" value="arched window (background)"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="code" type="int" value="17"/>
   <property name="role" value="spawn of enemy type 1"/>
   <property name="shows" value="spawn point, enemy type 1"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="code" type="int" value="18"/>
   <property name="role" value="spawn of enemy type 2"/>
   <property name="shows" value="spawn point, enemy type 2"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="code" type="int" value="19"/>
   <property name="role" value="spawn of enemy type 3"/>
   <property name="shows" value="spawn point, enemy type 3"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="code" type="int" value="20"/>
   <property name="role" value="spawn of enemy type 4"/>
   <property name="shows" value="spawn point, enemy type 4"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="code" type="int" value="21"/>
   <property name="role" value="spawn of enemy type 5"/>
   <property name="shows" value="spawn point, enemy type 5"/>
  </properties>
 </tile>
 <tile id="21">
  <properties>
   <property name="code" type="int" value="22"/>
   <property name="role" value="spawn of enemy type 6"/>
   <property name="shows" value="spawn point, enemy type 6"/>
  </properties>
 </tile>
 <tile id="22">
  <properties>
   <property name="code" type="int" value="23"/>
   <property name="role" value="spawn of enemy type 7"/>
   <property name="shows" value="spawn point, enemy type 7"/>
  </properties>
 </tile>
 <tile id="23">
  <properties>
   <property name="code" type="int" value="24"/>
   <property name="role" value="spawn of enemy type 8"/>
   <property name="shows" value="spawn point, enemy type 8"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="code" type="int" value="25"/>
   <property name="role" value="spawn of enemy type 9"/>
   <property name="shows" value="spawn point, enemy type 9"/>
  </properties>
 </tile>
 <tile id="25">
  <properties>
   <property name="code" type="int" value="26"/>
   <property name="role" value="spawn of enemy type 10"/>
   <property name="shows" value="spawn point, enemy type 10"/>
  </properties>
 </tile>
 <tile id="26">
  <properties>
   <property name="code" type="int" value="27"/>
   <property name="role" value="direction mark: up, speed 1"/>
   <property name="shows" value="direction mark: up, speed 1"/>
  </properties>
 </tile>
 <tile id="27">
  <properties>
   <property name="code" type="int" value="28"/>
   <property name="role" value="direction mark: down, speed 1"/>
   <property name="shows" value="direction mark: down, speed 1"/>
  </properties>
 </tile>
 <tile id="28">
  <properties>
   <property name="code" type="int" value="29"/>
   <property name="role" value="direction mark: right, speed 1"/>
   <property name="shows" value="direction mark: right, speed 1"/>
  </properties>
 </tile>
 <tile id="29">
  <properties>
   <property name="code" type="int" value="30"/>
   <property name="role" value="direction mark: left, speed 1"/>
   <property name="shows" value="direction mark: left, speed 1"/>
  </properties>
 </tile>
 <tile id="30">
  <properties>
   <property name="code" type="int" value="31"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="mossy castle brick"/>
  </properties>
 </tile>
 <tile id="31">
  <properties>
   <property name="code" type="int" value="32"/>
   <property name="role" value="trick ledge, front"/>
   <property name="shows" value="phantom ledge (falls through)"/>
  </properties>
 </tile>
 <tile id="32">
  <properties>
   <property name="code" type="int" value="33"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="electric field"/>
  </properties>
 </tile>
 <tile id="33">
  <properties>
   <property name="code" type="int" value="34"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rough rock"/>
  </properties>
 </tile>
 <tile id="34">
  <properties>
   <property name="code" type="int" value="35"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rock floor edge"/>
  </properties>
 </tile>
 <tile id="35">
  <properties>
   <property name="code" type="int" value="36"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="deep rock"/>
  </properties>
 </tile>
 <tile id="36">
  <properties>
   <property name="code" type="int" value="37"/>
   <property name="role" value="platform, back"/>
   <property name="shows" value="mine scaffold (background)"/>
  </properties>
 </tile>
 <tile id="37">
  <properties>
   <property name="code" type="int" value="38"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="rock ledge"/>
  </properties>
 </tile>
 <tile id="38">
  <properties>
   <property name="code" type="int" value="39"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="mossy ledge"/>
  </properties>
 </tile>
 <tile id="39">
  <properties>
   <property name="code" type="int" value="40"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="hanging chain"/>
  </properties>
 </tile>
 <tile id="40">
  <properties>
   <property name="code" type="int" value="41"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="mine rails on sleepers"/>
  </properties>
 </tile>
 <tile id="41">
  <properties>
   <property name="code" type="int" value="42"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rock with crystals"/>
  </properties>
 </tile>
 <tile id="42">
  <properties>
   <property name="code" type="int" value="43"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="layered sandstone"/>
  </properties>
 </tile>
 <tile id="43">
  <properties>
   <property name="code" type="int" value="44"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="gem"/>
  </properties>
 </tile>
 <tile id="44">
  <properties>
   <property name="code" type="int" value="45"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="coin"/>
  </properties>
 </tile>
 <tile id="45">
  <properties>
   <property name="code" type="int" value="46"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="key"/>
  </properties>
 </tile>
 <tile id="46">
  <properties>
   <property name="code" type="int" value="47"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="star"/>
  </properties>
 </tile>
 <tile id="47">
  <properties>
   <property name="code" type="int" value="48"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="potion"/>
  </properties>
 </tile>
 <tile id="48">
  <properties>
   <property name="code" type="int" value="49"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="crown"/>
  </properties>
 </tile>
 <tile id="49">
  <properties>
   <property name="code" type="int" value="50"/>
   <property name="role" value="spawn of enemy type 11"/>
   <property name="shows" value="spawn point, enemy type 11"/>
  </properties>
 </tile>
 <tile id="50">
  <properties>
   <property name="code" type="int" value="51"/>
   <property name="role" value="spawn of enemy type 12"/>
   <property name="shows" value="spawn point, enemy type 12"/>
  </properties>
 </tile>
 <tile id="51">
  <properties>
   <property name="code" type="int" value="52"/>
   <property name="role" value="spawn of enemy type 13"/>
   <property name="shows" value="spawn point, enemy type 13"/>
  </properties>
 </tile>
 <tile id="52">
  <properties>
   <property name="code" type="int" value="53"/>
   <property name="role" value="spawn of enemy type 14"/>
   <property name="shows" value="spawn point, enemy type 14"/>
  </properties>
 </tile>
 <tile id="53">
  <properties>
   <property name="code" type="int" value="54"/>
   <property name="role" value="spawn of enemy type 15"/>
   <property name="shows" value="spawn point, enemy type 15"/>
  </properties>
 </tile>
 <tile id="54">
  <properties>
   <property name="code" type="int" value="55"/>
   <property name="role" value="spawn of enemy type 16"/>
   <property name="shows" value="spawn point, enemy type 16"/>
  </properties>
 </tile>
 <tile id="55">
  <properties>
   <property name="code" type="int" value="56"/>
   <property name="role" value="spawn of enemy type 17"/>
   <property name="shows" value="spawn point, enemy type 17"/>
  </properties>
 </tile>
 <tile id="56">
  <properties>
   <property name="code" type="int" value="57"/>
   <property name="role" value="spawn of enemy type 18"/>
   <property name="shows" value="spawn point, enemy type 18"/>
  </properties>
 </tile>
 <tile id="57">
  <properties>
   <property name="code" type="int" value="58"/>
   <property name="role" value="spawn of enemy type 19"/>
   <property name="shows" value="spawn point, enemy type 19"/>
  </properties>
 </tile>
 <tile id="58">
  <properties>
   <property name="code" type="int" value="59"/>
   <property name="role" value="spawn of enemy type 20"/>
   <property name="shows" value="spawn point, enemy type 20"/>
  </properties>
 </tile>
 <tile id="59">
  <properties>
   <property name="code" type="int" value="60"/>
   <property name="role" value="direction mark: up, speed 2"/>
   <property name="shows" value="direction mark: up, speed 2"/>
  </properties>
 </tile>
 <tile id="60">
  <properties>
   <property name="code" type="int" value="61"/>
   <property name="role" value="direction mark: down, speed 2"/>
   <property name="shows" value="direction mark: down, speed 2"/>
  </properties>
 </tile>
 <tile id="61">
  <properties>
   <property name="code" type="int" value="62"/>
   <property name="role" value="direction mark: right, speed 2"/>
   <property name="shows" value="direction mark: right, speed 2"/>
  </properties>
 </tile>
 <tile id="62">
  <properties>
   <property name="code" type="int" value="63"/>
   <property name="role" value="direction mark: left, speed 2"/>
   <property name="shows" value="direction mark: left, speed 2"/>
  </properties>
 </tile>
 <tile id="63">
  <properties>
   <property name="code" type="int" value="64"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="flames"/>
  </properties>
 </tile>
 <tile id="64">
  <properties>
   <property name="code" type="int" value="65"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="fungus cap"/>
  </properties>
 </tile>
 <tile id="65">
  <properties>
   <property name="code" type="int" value="66"/>
   <property name="role" value="conveyor carrying left, front, scrolls left"/>
   <property name="shows" value="conveyor belt carrying left"/>
  </properties>
 </tile>
 <tile id="66">
  <properties>
   <property name="code" type="int" value="67"/>
   <property name="role" value="conveyor carrying right, front, scrolls right"/>
   <property name="shows" value="conveyor belt carrying right"/>
  </properties>
 </tile>
 <tile id="67">
  <properties>
   <property name="code" type="int" value="68"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="wall torch"/>
  </properties>
 </tile>
 <tile id="68">
  <properties>
   <property name="code" type="int" value="69"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="iron bars"/>
  </properties>
 </tile>
 <tile id="69">
  <properties>
   <property name="code" type="int" value="70"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="packed clay"/>
  </properties>
 </tile>
 <tile id="70">
  <properties>
   <property name="code" type="int" value="71"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="lava pool"/>
  </properties>
 </tile>
 <tile id="71">
  <properties>
   <property name="code" type="int" value="72"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rubble"/>
  </properties>
 </tile>
 <tile id="72">
  <properties>
   <property name="code" type="int" value="73"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="riveted steel plate"/>
  </properties>
 </tile>
 <tile id="73">
  <properties>
   <property name="code" type="int" value="74"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="stalactite"/>
  </properties>
 </tile>
 <tile id="74">
  <properties>
   <property name="code" type="int" value="75"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="ring"/>
  </properties>
 </tile>
 <tile id="75">
  <properties>
   <property name="code" type="int" value="76"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="goblet"/>
  </properties>
 </tile>
 <tile id="76">
  <properties>
   <property name="code" type="int" value="77"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="bell"/>
  </properties>
 </tile>
 <tile id="77">
  <properties>
   <property name="code" type="int" value="78"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="apple"/>
  </properties>
 </tile>
 <tile id="78">
  <properties>
   <property name="code" type="int" value="79"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="warning stripes block"/>
  </properties>
 </tile>
 <tile id="79">
  <properties>
   <property name="code" type="int" value="80"/>
   <property name="role" value="wall, soft landing, front"/>
   <property name="shows" value="hay bale (soft landing)"/>
  </properties>
 </tile>
 <tile id="80">
  <properties>
   <property name="code" type="int" value="81"/>
   <property name="role" value="decoration, back"/>
   <property name="shows" value="pipe with valve (background)"/>
  </properties>
 </tile>
 <tile id="81">
  <properties>
   <property name="code" type="int" value="82"/>
   <property name="role" value="decoration, back, scrolls right"/>
   <property name="shows" value="flowing water channel (background)"/>
  </properties>
 </tile>
 <tile id="82">
  <properties>
   <property name="code" type="int" value="83"/>
   <property name="role" value="platform, back"/>
   <property name="shows" value="catwalk mesh (background)"/>
  </properties>
 </tile>
 <tile id="83">
  <properties>
   <property name="code" type="int" value="84"/>
   <property name="role" value="decoration, back"/>
   <property name="shows" value="glowing crystals (background)"/>
  </properties>
 </tile>
 <tile id="84">
  <properties>
   <property name="code" type="int" value="85"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="steel girder"/>
  </properties>
 </tile>
 <tile id="85">
  <properties>
   <property name="code" type="int" value="86"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="vent grille"/>
  </properties>
 </tile>
 <tile id="86">
  <properties>
   <property name="code" type="int" value="87"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="machine casing"/>
  </properties>
 </tile>
 <tile id="87">
  <properties>
   <property name="code" type="int" value="88"/>
   <property name="role" value="decoration, front, scrolls down"/>
   <property name="shows" value="waterfall"/>
  </properties>
 </tile>
 <tile id="88">
  <properties>
   <property name="code" type="int" value="89"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="heart"/>
  </properties>
 </tile>
 <tile id="89">
  <properties>
   <property name="code" type="int" value="90"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="music note"/>
  </properties>
 </tile>
 <tile id="90">
  <properties>
   <property name="code" type="int" value="91"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="diamond"/>
  </properties>
 </tile>
 <tile id="91">
  <properties>
   <property name="code" type="int" value="92"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="pearl"/>
  </properties>
 </tile>
 <tile id="92">
  <properties>
   <property name="code" type="int" value="93"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="control panel"/>
  </properties>
 </tile>
 <tile id="93">
  <properties>
   <property name="code" type="int" value="94"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="wooden crate"/>
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="code" type="int" value="95"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="hanging roots"/>
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="code" type="int" value="96"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="floor grating"/>
  </properties>
 </tile>
 <tile id="96">
  <properties>
   <property name="code" type="int" value="97"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="rusty plate"/>
  </properties>
 </tile>
 <tile id="97">
  <properties>
   <property name="code" type="int" value="98"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="ceiling spikes"/>
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="code" type="int" value="99"/>
   <property name="role" value="hazard (deadly), front"/>
   <property name="shows" value="thorn bramble"/>
  </properties>
 </tile>
 <tile id="99">
  <properties>
   <property name="code" type="int" value="100"/>
   <property name="role" value="spawn of enemy type 21"/>
   <property name="shows" value="spawn point, enemy type 21"/>
  </properties>
 </tile>
 <tile id="100">
  <properties>
   <property name="code" type="int" value="101"/>
   <property name="role" value="spawn of enemy type 22"/>
   <property name="shows" value="spawn point, enemy type 22"/>
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="code" type="int" value="102"/>
   <property name="role" value="spawn of enemy type 23"/>
   <property name="shows" value="spawn point, enemy type 23"/>
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="code" type="int" value="103"/>
   <property name="role" value="spawn of enemy type 24"/>
   <property name="shows" value="spawn point, enemy type 24"/>
  </properties>
 </tile>
 <tile id="103">
  <properties>
   <property name="code" type="int" value="104"/>
   <property name="role" value="spawn of enemy type 25"/>
   <property name="shows" value="spawn point, enemy type 25"/>
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="code" type="int" value="105"/>
   <property name="role" value="spawn of enemy type 26"/>
   <property name="shows" value="spawn point, enemy type 26"/>
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="code" type="int" value="106"/>
   <property name="role" value="spawn of enemy type 27"/>
   <property name="shows" value="spawn point, enemy type 27"/>
  </properties>
 </tile>
 <tile id="106">
  <properties>
   <property name="code" type="int" value="107"/>
   <property name="role" value="spawn of enemy type 28"/>
   <property name="shows" value="spawn point, enemy type 28"/>
  </properties>
 </tile>
 <tile id="107">
  <properties>
   <property name="code" type="int" value="108"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="grass-topped earth"/>
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="code" type="int" value="109"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="truss girder"/>
  </properties>
 </tile>
 <tile id="109">
  <properties>
   <property name="code" type="int" value="110"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="pipe"/>
  </properties>
 </tile>
 <tile id="110">
  <properties>
   <property name="code" type="int" value="111"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="striped ledge"/>
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="code" type="int" value="112"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="steel shelf"/>
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="code" type="int" value="113"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="leafy branch"/>
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="code" type="int" value="114"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="turf ledge"/>
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="code" type="int" value="115"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="fence rail"/>
  </properties>
 </tile>
 <tile id="115">
  <properties>
   <property name="code" type="int" value="116"/>
   <property name="role" value="item, front"/>
   <property name="shows" value="money bag"/>
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="code" type="int" value="117"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="soil"/>
  </properties>
 </tile>
 <tile id="117">
  <properties>
   <property name="code" type="int" value="118"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="hedge"/>
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="code" type="int" value="119"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="rope bridge"/>
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="code" type="int" value="120"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="flower box"/>
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="code" type="int" value="121"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="log"/>
  </properties>
 </tile>
 <tile id="121">
  <properties>
   <property name="code" type="int" value="122"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="treetop canopy"/>
  </properties>
 </tile>
 <tile id="122">
  <properties>
   <property name="code" type="int" value="123"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="ice shelf"/>
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="code" type="int" value="124"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="snowy plank"/>
  </properties>
 </tile>
 <tile id="124">
  <properties>
   <property name="code" type="int" value="125"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="ledge with icicles"/>
  </properties>
 </tile>
 <tile id="125">
  <properties>
   <property name="code" type="int" value="126"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="snowy pine branch"/>
  </properties>
 </tile>
 <tile id="126">
  <properties>
   <property name="code" type="int" value="127"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="tree trunk"/>
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="code" type="int" value="128"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="red brick garden wall"/>
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="code" type="int" value="129"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="cobbled path stone"/>
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="code" type="int" value="130"/>
   <property name="role" value="stair rising left, back"/>
   <property name="shows" value="steel stair rising left"/>
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="code" type="int" value="131"/>
   <property name="role" value="stair rising right, back"/>
   <property name="shows" value="steel stair rising right"/>
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="code" type="int" value="132"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="hanging cables"/>
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="code" type="int" value="133"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="crane hook"/>
  </properties>
 </tile>
 <tile id="133">
  <properties>
   <property name="code" type="int" value="134"/>
   <property name="role" value="spawn of enemy type 29"/>
   <property name="shows" value="spawn point, enemy type 29"/>
  </properties>
 </tile>
 <tile id="134">
  <properties>
   <property name="code" type="int" value="135"/>
   <property name="role" value="spawn of enemy type 30"/>
   <property name="shows" value="spawn point, enemy type 30"/>
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="code" type="int" value="136"/>
   <property name="role" value="spawn of enemy type 31"/>
   <property name="shows" value="spawn point, enemy type 31"/>
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="code" type="int" value="137"/>
   <property name="role" value="spawn of enemy type 32"/>
   <property name="shows" value="spawn point, enemy type 32"/>
  </properties>
 </tile>
 <tile id="137">
  <properties>
   <property name="code" type="int" value="138"/>
   <property name="role" value="spawn of enemy type 33"/>
   <property name="shows" value="spawn point, enemy type 33"/>
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="code" type="int" value="139"/>
   <property name="role" value="spawn of enemy type 34"/>
   <property name="shows" value="spawn point, enemy type 34"/>
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="code" type="int" value="140"/>
   <property name="role" value="spawn of enemy type 35"/>
   <property name="shows" value="spawn point, enemy type 35"/>
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="code" type="int" value="141"/>
   <property name="role" value="spawn of enemy type 36"/>
   <property name="shows" value="spawn point, enemy type 36"/>
  </properties>
 </tile>
 <tile id="141">
  <properties>
   <property name="code" type="int" value="142"/>
   <property name="role" value="platform, back"/>
   <property name="shows" value="ice bridge (background)"/>
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="code" type="int" value="143"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="log wall"/>
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="code" type="int" value="144"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="ice block"/>
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="code" type="int" value="145"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="snow-capped rock"/>
  </properties>
 </tile>
 <tile id="145">
  <properties>
   <property name="code" type="int" value="146"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="packed snow"/>
  </properties>
 </tile>
 <tile id="146">
  <properties>
   <property name="code" type="int" value="147"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="deep ice"/>
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="code" type="int" value="148"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="grass tuft"/>
  </properties>
 </tile>
 <tile id="148">
  <properties>
   <property name="code" type="int" value="149"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="flowers"/>
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="code" type="int" value="150"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="cloud"/>
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="code" type="int" value="151"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="ivy"/>
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="code" type="int" value="152"/>
   <property name="role" value="platform, front"/>
   <property name="shows" value="frosted stone slab"/>
  </properties>
 </tile>
 <tile id="152">
  <properties>
   <property name="code" type="int" value="153"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="picket fence"/>
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="code" type="int" value="154"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="frozen brick"/>
  </properties>
 </tile>
 <tile id="154">
  <properties>
   <property name="code" type="int" value="155"/>
   <property name="role" value="wall, front"/>
   <property name="shows" value="ice crystal block"/>
  </properties>
 </tile>
 <tile id="155">
  <properties>
   <property name="code" type="int" value="156"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="icicles"/>
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="code" type="int" value="157"/>
   <property name="role" value="decoration, front"/>
   <property name="shows" value="snowflakes"/>
  </properties>
 </tile>
 <tile id="157">
  <properties>
   <property name="code" type="int" value="158"/>
   <property name="role" value="stair rising left, front"/>
   <property name="shows" value="grassy slope rising left"/>
  </properties>
 </tile>
 <tile id="158">
  <properties>
   <property name="code" type="int" value="159"/>
   <property name="role" value="stair rising right, back"/>
   <property name="shows" value="grassy slope rising right"/>
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="code" type="int" value="160"/>
   <property name="role" value="wall, back"/>
   <property name="shows" value="glacier wall (background)"/>
  </properties>
 </tile>
</tileset>
