/*
 * Takes one typed range of document numbers, has it voided through the document manager and
 * records it with the protocol received. The path runs from B_GravaClick to inutiliza, which
 * checks the fields, then to enviaInutilizacao, which posts the request, and last to the two
 * methods that judge and store the reply. The typed row stays in edit, unposted, until the reply
 * is accepted. Derived dialogs supply the SQL, company, parameters, request path and fields, and
 * the refresh afterwards. Errors while sending are shown once and then travel up as EAbort.
 */
#include "edocs/dialogs/C_Inutilizacao.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The text after the first occurrence of `c`, the whole text when it has none.
std::string DepoisDe(const std::string& texto, char c) {
  // A separator at the very end gives an empty text: "abc," yields "".
  const size_t p = texto.find(c);
  return p == std::string::npos ? texto : texto.substr(p + 1);
}

// Creates an edit already bound to its column, so typed text goes to the dataset and inutiliza
// reads it there, not from the control.
TDBEdit* Campo(TInutilizacao* form, TWinControl* pai, const char* nome, TDataSource* fonte,
               const char* campo) {
  TDBEdit* e = make<TDBEdit>(form, nome, pai);
  e->bind(fonte, campo);
  return e;
}

}  // namespace

// The derived dialog passes the entry and insert statements. Q_Inutilizadas gets no SQL here, so
// it has to be set before that query is opened.
TInutilizacao::TInutilizacao(TComponent* owner, const char* sqlEntrada, const char* sqlInsercao)
    : TF_DetailGrid5(owner) {
  B_Grava->Caption = "&Inutilizar";
  B_Grava->Hint = "Inutiliza faixa de numeração";
  B_Novo->SetVisible(false);

  Q_Inutilizacao = make<TQuery>(this, "Q_Inutilizacao");
  Q_Inutilizacao->DatabaseName = "Data_Base";
  Q_Inutilizacao->SQL.SetText(sqlEntrada);
  UPD_Inutilizacao =
      AtualizacaoDaQuery(this, "UPD_Inutilizacao", Q_Inutilizacao, {.InsertSQL = sqlInsercao});
  DS_Inutilizacao = FonteDe(this, "DS_Inutilizacao", Q_Inutilizacao);

  Q_Inutilizadas = make<TQuery>(this, "Q_Inutilizadas");
  Q_Inutilizadas->DatabaseName = "Data_Base";
  DS_Inutilizadas = FonteDe(this, "DS_Inutilizadas", Q_Inutilizadas);

  pnlDados = make<TPanel>(this, "pnlDados", this);
  edtSerie = Campo(this, pnlDados, "edtSerie", DS_Inutilizacao, "SERIE");
  edtNumeroInicial = Campo(this, pnlDados, "edtNumeroInicial", DS_Inutilizacao, "NUMERO_INICIAL");
  edtNumeroFinal = Campo(this, pnlDados, "edtNumeroFinal", DS_Inutilizacao, "NUMERO_FINAL");
  edtMotivo = Campo(this, pnlDados, "edtMotivo", DS_Inutilizacao, "MOTIVO");
  // The entry query reads the reason cut to 60 characters: no more is typed.
  edtMotivo->MaxLength = 60;
  RotulaCampos(this, {{edtSerie, "Série"},
                      {edtNumeroInicial, "Número Inicial"},
                      {edtNumeroFinal, "Número Final"},
                      {edtMotivo, "Justificativa"}});

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Inutilizadas);
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  // The query behind this grid has to return every column named here, MOTIVO_FORMATADO included.
  // Each column component is named after its field, as in "cxGrid1DBTableView1SERIE", so a field
  // can appear only once.
  for (auto [campo, titulo] : {std::pair{"SERIE", "Série"},
                               {"NUMERO_INICIAL", "Faixa Inicial"},
                               {"NUMERO_FINAL", "Faixa Final"},
                               {"MOTIVO_FORMATADO", "Motivo"},
                               {"DATA_CRIACAO", "Data"},
                               {"NUMERO_PROTOCOLO", "Protocolo"},
                               {"USUARIO_CRIACAO", "Usuário"}}) {
    TcxGridDBColumn* c =
        cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = false;
  }
}

// Any answer but Yes ends here with nothing checked or sent. inutiliza itself does not ask, so a
// direct caller skips the question.
void TInutilizacao::B_GravaClick(TObject*) {
  ExecutaOnExit();
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  inutiliza();
}

// Presence is checked first, then the dialog's own rules in validaCampos, then order and length.
// validaCampos can therefore count on series and both numbers being filled in, but not on the
// range being in order.
void TInutilizacao::inutiliza() {
  // A null field and one holding only spaces both come back empty, so the checks below treat them
  // alike.
  auto texto = [this](const char* campo) {
    TField* f = Q_Inutilizacao->FieldByName(campo);
    return f->IsNull() ? std::string() : Trim(f->AsString());
  };
  if (!Q_Inutilizacao->Active()) Q_Inutilizacao->Open();
  if (texto("NUMERO_INICIAL").empty())
    Recusa("O Campo faixa inicial deve ser preenchido!", mtError, edtNumeroInicial);
  if (texto("NUMERO_FINAL").empty())
    Recusa("O Campo faixa final deve ser preenchido!", mtError, edtNumeroFinal);
  if (texto("SERIE").empty()) Recusa("O Campo Série deve ser preenchido!", mtError, edtSerie);
  validaCampos();
  // Compared as numbers, since as text "9" would come after "10". Equal ends pass: 5 to 5 voids a
  // single number.
  if (Q_Inutilizacao->FieldByName("NUMERO_FINAL")->AsFloat() <
      Q_Inutilizacao->FieldByName("NUMERO_INICIAL")->AsFloat())
    Recusa("O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning,
           edtNumeroInicial);
  // The trimmed length counts, so 14 letters followed by spaces are still refused.
  if (Length(texto("MOTIVO")) < 15)
    Recusa("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", mtError, edtMotivo);
  try {
    const Variant empresa = empresaInutilizacao();
    // The company goes into the row before the request is sent, so the row is complete when
    // validaRetornoInutilizacao posts it.
    Q_Inutilizacao->Edit();
    Q_Inutilizacao->FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
    enviaInutilizacao(texto("NUMERO_INICIAL"), texto("NUMERO_FINAL"), texto("SERIE"),
                      Q_Inutilizacao->FieldByName("MOTIVO")->AsString(), empresa);
  } catch (const EAbort&) {
    // enviaInutilizacao has already shown its message when it aborts. Passing EAbort on unchanged
    // keeps the same failure from being wrapped and reported again.
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao Inutilizar numeração!\r" + std::string(e.what()));
  }
}

void TInutilizacao::enviaInutilizacao(const std::string& inicial, const std::string& final,
                                      const std::string& serie, const std::string& motivo,
                                      const Variant& empresa) {
  try {
    Owned<TQuery> p = parametrosManager(empresa);
    // If semParametros returns instead of raising, coluna gives empty text for every column rather
    // than reading a row that does not exist.
    if (p->IsEmpty()) semParametros(empresa);
    auto coluna = [&](const char* nome) {
      return p->IsEmpty() ? std::string() : p->FieldByName(nome)->AsString();
    };
    TManagerEdoc manager;
    // The manager password travels in the login cookie only.
    manager.Configura({coluna("EDOC_PROTOCOLO"), coluna("EDOC_HOST"), coluna("EDOC_PORTA"),
                       coluna("EDOC_GRUPO"), coluna("EDOC_USUARIO"), coluna("EDOC_SENHA"),
                       coluna("CNPJ"), coluna("EDOC_DELIMITADOR")});
    // Stored before the request goes out, so the address can still be read after a failed
    // exchange.
    ServerURL = manager.ServerURL();
    // The year goes as a whole number: "24", "5".
    const TPedidoInutilizacao pedido{IntToStr(StrToIntDef(coluna("ANO"), 0)),
                                     coluna("CNPJ"),
                                     coluna("EDOC_GRUPO"),
                                     serie,
                                     inicial,
                                     final,
                                     motivo};
    // The order matters: validaRetornoInutilizacao takes the protocol from whatever text it gets,
    // so validaException has to reject refusals first.
    const std::string resposta = manager.Post(caminho(), campos(pedido));
    validaException(resposta);
    validaRetornoInutilizacao(resposta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // Failures while writing the row arrive here too and show the same message. Abort then raises
    // EAbort, which inutiliza lets through.
    MessageDlg("Problemas ao inutilizar faixa de numeração!\r" + std::string(e.what()), mtError,
               {mbOK});
    Abort();
  }
}

// For "EXCEPTION,5,Faixa, já usada" the two cuts leave "Faixa, já usada": later commas stay in the
// text. A reply without commas is raised whole.
void TInutilizacao::validaException(const std::string& retorno) {
  const std::string maiusculas = AnsiUpperCase(retorno);
  // "EXCEPTION" is matched in capitals only, the rejection word in any case and with or without
  // its accents.
  const bool recusa = Contem(retorno, "EXCEPTION") || Contem(maiusculas, "REJEICAO") ||
                      Contem(maiusculas, AnsiUpperCase("Rejeição"));
  // A refusal word outweighs the code, and 102 counts only between bars, so the same digits inside
  // a protocol do not make a success.
  if (!recusa && Contem(retorno, "|102|")) return;
  // The manager's refusal reads "<kind>,<code>,<text>": the text is its message.
  throw Exception(DepoisDe(DepoisDe(retorno, ','), ','));
}

// With "135|102|Homologada" the separators become blanks, "135" is the protocol and "102
// Homologada" remains. If fimSegundaParte is a blank, the final text is "Homologada"; if its
// character is absent, the remainder stays whole. Bars and semicolons are already replaced by
// then, so neither can serve as that character.
void TInutilizacao::validaRetornoInutilizacao(const std::string& retorno) {
  std::string texto = Trim(retorno);
  for (char& c : texto)
    if (c == '|' || c == ';') c = ' ';
  // Without a blank the whole reply becomes the protocol and the text is empty.
  const size_t branco = texto.find(' ');
  const std::string protocolo = texto.substr(0, branco);
  texto = branco == std::string::npos ? std::string() : texto.substr(branco + 1);
  texto = DepoisDe(texto, fimSegundaParte());
  // Kept before the database is touched, so Protocolo() and Retorno() hold the reply even when the
  // write fails.
  setarProtocolo(protocolo);
  setarRetorno(texto);

  Q_Inutilizacao->Edit();
  Q_Inutilizacao->FieldByName("NUMERO_PROTOCOLO")->SetAsString(protocolo);
  // Post and ApplyUpdates share one transaction. CommitUpdates, which clears the cached change,
  // follows only once that has succeeded, so a failed write does not discard the row.
  NaTransacao(*DataModule_Library->Database1, [&] {
    Q_Inutilizacao->Post();
    Q_Inutilizacao->ApplyUpdates();
  });
  Q_Inutilizacao->CommitUpdates();
  MessageDlg(texto, mtInformation, {mbOK});
  // The grid is reloaded after the write so that it can include the new range, and only then is
  // the entry row made ready again.
  atualizaLista();
  preparaProxima();
}

}  // namespace vorta
