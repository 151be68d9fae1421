// Reports pointer entries, clicks and drags to the game code.
import Zorvat.Engine

PointerItem {}
