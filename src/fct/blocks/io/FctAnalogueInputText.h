#pragma once

// The connection line of the analogue inputs: "Connexion électrique à l'entrée : " and the
// connection (0 for 0 to 10 V, 1 for a potentiometer, nothing for another value).

#include <string>

std::string FctAnalogueConnectionLine(int connection);
