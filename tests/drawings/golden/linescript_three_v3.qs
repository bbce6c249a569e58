/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : <work>/drawings/threelines.txt
* Données provenant de (liaisons) : 
* Données provenant de bordures de largeur : 0
*
*  1 y=0* x + 0	 : main
*  2 y=0.125* x + 4.875	 : main
*  3 y=0.5* x + 9	 : main
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  2 length = 8.06225776672363	 ; main
*  3 length = 4.4721360206604	 ; main
*
* longueur lignes secondaires
*
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; ",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges');

addLine(0,0,10,0);
addLine(1,5,9,6);
addLine(2,10,6,12);
