// A picture from the assets, by name.
import Zorvat.Engine

PictureItem {}
