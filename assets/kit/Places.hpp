#pragma once

#include "bake/art/Art.hpp"

// Where games happen. Each place has `backdropBox` for its box, and is one opaque picture with a
// few small things moving over it, through which the pointer goes. Heights below are shares of
// the screen's, from the top.
namespace vombu::art::places {

// A summer lawn, open from 0.27 down, under a strip of hills and sky.
Art garden();
// The same lie of the land under snow, at dusk, with the northern lights.
Art snow();
// A tournament green with level ground at 0.9, and a castle behind its middle.
Art castle();
// Sky down to 0.4, sea down to 0.68, then sand; a lighthouse on the right.
Art beach();
// Fireworks in the evening sky, over a lit fair that keeps to the lowest third.
Art funfair();
// Deep indigo, with nebulae, and planets at the edges. The only dark place.
Art space();
// Open water over sand at 0.9, between walls of coral.
Art reef();
// A deep green clearing in a frame of leaves: a waterfall on the right, and a bank from 0.85 down.
Art jungle();
// A nest high in a treetop at dawn, between boughs. The middle is open down to its lip, at 0.91.
Art treetop();
// A bathroom, open above a tub whose foam fills the bottom from 0.65 down.
Art bathroom();
// A birthday party at dusk, open above the table, which fills the bottom from 0.78 down.
Art party();
// A sunny kitchen seen from its table, pale from edge to edge: all of it is open for play.
Art kitchen();
// An autumn park: open sky down to 0.43, clouds along its top, and a duck pond on the right.
Art park();
// A town's roofs on a bright morning, from 0.6 down, under a sky that is open above them.
Art rooftops();
// Inside a henhouse: open in the middle down to a nest of straw at 0.87, with perches at the sides.
Art henhouse();
// A balloon festival on a summer morning: open sky down to the hills at 0.4, and open field below.
Art festival();
// A school playground: its wall's coping at 0.43, swings and a slide, and open tarmac from 0.67.
Art playground();

// A hillside pasture at golden evening, open from 0.4 down; a track crosses it at 0.81, with a low
// stile on it in the middle.
Art pasture();

// A picnic in a sunny clearing of a wood, with bunting along the top: all of it is open from
// 0.42 down.
Art picnic();

// A starry night over a hilltop observatory and a sleeping village: all of it is open for play.
Art observatory();
// Inside an old sweet shop, pale and plain in the middle: all of it is open for play.
Art sweetshop();
// Inside a toy factory: plain wall between round windows in the middle, and plain floor from 0.66.
Art toyFactory();
// A craft room: a window on a garden in the middle down to 0.43, and a rug on the floor below.
Art craftRoom();
// A shape works: plain lilac wall between arched windows in the middle, and plain floor from 0.66.
Art shapeFactory();
// A paint works: plain tiled wall between round windows in the middle, and plain floor from 0.66.
Art paintFactory();

// A zoo's loading yard: sky down to 0.4, a paddock with a giraffe behind a fence, and open sand
// from 0.55 down.
Art zooYard();
// The parcel room of a post office: a plain wall in the middle above panelling at 0.48, and open
// floor from 0.6 down.
Art parcelRoom();

// A picnic by a river on a summer morning: sky and far bank down to 0.33, the river to 0.45, and
// open lawn below it.
Art riverbank();

// Inside a glasshouse of arched panes, among big leaves: a tiled path from 0.73 down, and a bed
// in front of it; the middle is open glass above.
Art butterflyHouse();
// A formal garden of clipped hedges and topiary on a sunny morning: lawn from 0.49 down, and the
// clipped shapes at the sides.
Art topiaryGarden();

// A place as one picture in which nothing moves, for a thumbnail:  still("garden")
Art still(const std::string& place);

}  // namespace vombu::art::places
