#pragma once
// The generic web-service caller: the command "progsoap", the ".soa"
// parameter files it reloads and stores, and the routines of the WSDL chain
// that the form feuille12 calls.
#include "webservices/soapcaller.h"
#include "webservices/soapsend.h"
#include "webservices/wsdlchain.h"

