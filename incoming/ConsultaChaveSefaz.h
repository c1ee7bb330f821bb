#pragma once
// The situation of a supplier's NF-e at the tax authority, asked while its
// access key is typed on an incoming-note detail screen: the XML-database
// service is asked for the documents addressed to the session's company
// with that key; when it has none, the document manager is asked once to
// fetch the latest ones from the authority and the service is asked again.
// The outcome is kept in the screen's ErroChaveAcessoSefaz, which the
// header check reads: "N" authorised, the situation text when it is not,
// "NÃO LOCALIZADA" when the authority does not know the key.
//
// Both detail screens carry the same panel (result label, OK and error
// icons, a timer that clears the label) and hand it over here.
#include <string>

namespace vorta {

class TDataSet;
class TLabel;
class TQuery;
class TSpeedButton;
class TTimer;

struct TPainelChaveSefaz {
  TLabel* LblResultadoSefaz = nullptr;
  TSpeedButton* SBResultadoSefazOk = nullptr;
  TSpeedButton* SBResultadoSefazErro = nullptr;
  TTimer* TimerSefaz = nullptr;
  // The company's e-doc parameters (kSqlParametrosEDocChave).
  TQuery* Q_ParametrosEDoc = nullptr;
  std::string* ErroChaveAcessoSefaz = nullptr;
  // 1 once the authority was asked for new documents in this round.
  int* sincronizouSefaz = nullptr;
  std::string* ServerURL = nullptr;
  // The manager's error answers shown a field a line, as the other answers
  // are, besides losing the authentication prefix.
  bool ErroEmLinhas = false;
};

// The e-doc parameters of the session's company.
extern const char* const kSqlParametrosEDocChave;

// Reopens the parameters; a missing setting turns the label red with its
// message and raises "Atenção! Host não configurado para CNPJ " + the CNPJ.
void ConfiguraAcessoGerenciador(const TPainelChaveSefaz& Painel);
// Asks the document manager to fetch the authority's latest documents and
// shows its answer; answers 137 and 138 ask for the key again.
void SincronizaDocumentosSefaz(const TPainelChaveSefaz& Painel, TDataSet& Nota);
// Asks for the note's key between its emission and entry dates (the 15
// days before the entry without both).
void ConsultaSituacaoChave(const TPainelChaveSefaz& Painel, TDataSet& Nota);
// An NF-e (model 55) of a company that asks the authority about the keys it
// receives.
bool ConsultaChaveSefazAtiva(TDataSet& Nota);
// The timer's tick: a shown result is cleared.
void LimpaResultadoSefaz(const TPainelChaveSefaz& Painel);
// The key is typed only for a supplier's electronic document: a note the
// company prints carries the key it issues itself.
bool ChaveAcessoDigitavel(TDataSet& Nota);

}  // namespace vorta
