/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 1.5
*
*  1 y=0* x + 0	 : main
*  2 y=0* x + 10	 : main
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  1 length = 10	 ; border 1
*  1 length = 10	 ; border 2
*  2 length = 10	 ; main
*  2 length = 10	 ; border 1
*  2 length = 10	 ; border 2
*
* longueur lignes secondaires
*
*
*/
var doc;       // current document
var view;      // current document view
var redpen;
var bluepen;
var greenpen;
redpen=new Pen(255,0,0);
bluepen=new Pen(0,0,255);
greypen1=new Pen(100,100,100);
greypen2=new Pen(200,200,200);
blackpen1=new Pen(0,0,0);
greenpen1=new Pen(0,255,0);
greenpen2=new Pen(0,125,0);


var sidepen;
var toppen;
sidepen =new Pen(255,255,0);
toppen=new Pen(255,0,255);
function main(){
doc = new Document;
view = new View;
var layers=['signature', 'edges', 'links', 'right', 'left', 'top', 'bottom', 'diagonals', ''];
output_l1();
output_l0();
diagonals();
output_l2();

fsignature()
}
function fsignature() {
doc.addLayer('signature',bluepen);
doc.setActiveLayer('signature');
var text;
text = new Text(doc,"from Vemo-Quorel c3.1.2 : <date> ; mycam",'standard',0.0,-5.0,3.0,0.0,1.0,'Top','Left');
doc.addEntity(text);}


function output_l1() {
doc.addLayer('edges',bluepen);
doc.setActiveLayer('edges');


var pta1, ptb1;
pta1= new Vector(0,0);
ptb1=new Vector(10,0);
var lin1;
lin1= new Line(doc,pta1,ptb1);
doc.addEntity(lin1);
var pta2, ptb2;
pta2= new Vector(0,10);
ptb2=new Vector(10,10);
var lin2;
lin2= new Line(doc,pta2,ptb2);
doc.addEntity(lin2);
}

function output_l0() {
doc.addLayer('borders',blackpen1);
doc.setActiveLayer('borders');
var pta3, ptb3;
pta3= new Vector(0,1.5);
ptb3=new Vector(10,1.5);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
var pta4, ptb4;
pta4= new Vector(0,-1.5);
ptb4=new Vector(10,-1.5);
var lin4;
lin4= new Line(doc,pta4,ptb4);
doc.addEntity(lin4);
var pta3, ptb3;
pta3= new Vector(0,11.5);
ptb3=new Vector(10,11.5);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
var pta4, ptb4;
pta4= new Vector(0,8.5);
ptb4=new Vector(10,8.5);
var lin4;
lin4= new Line(doc,pta4,ptb4);
doc.addEntity(lin4);
}

function output_l2() {
doc.addLayer('liaisons',greenpen1);
doc.setActiveLayer('liaisons');
var pta3, ptb3;
pta3= new Vector(2,0);
ptb3=new Vector(2,10);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
var pta4, ptb4;
pta4= new Vector(4,0);
ptb4=new Vector(4,10);
var lin4;
lin4= new Line(doc,pta4,ptb4);
doc.addEntity(lin4);
var pta5, ptb5;
pta5= new Vector(6,0);
ptb5=new Vector(6,10);
var lin5;
lin5= new Line(doc,pta5,ptb5);
doc.addEntity(lin5);
}

function diagonals() {
doc.addLayer('diagonals',greypen1);
doc.setActiveLayer('diagonals');
var ptia4, ptib4;
ptia4= new Vector(2,0);
ptib4=new Vector(4,0);
var ilin4;
ilin4= new Line(doc,ptia4,ptib4);
doc.addEntity(ilin4);
var ptia5, ptib5;
ptia5= new Vector(4,0);
ptib5=new Vector(6,0);
var ilin5;
ilin5= new Line(doc,ptia5,ptib5);
doc.addEntity(ilin5);
var ptja4, ptjb4;
ptja4= new Vector(2,10);
ptjb4=new Vector(4,10);
var jlin4;
jlin4= new Line(doc,ptja4,ptjb4);
doc.addEntity(jlin4);
var ptja5, ptjb5;
ptja5= new Vector(4,10);
ptjb5=new Vector(6,10);
var jlin5;
jlin5= new Line(doc,ptja5,ptjb5);
doc.addEntity(jlin5);
}
