// The note record's rules: the defaults of a new note, the checks every post
// of the note passes, and the numbering the header asks for when its
// category is left.
#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "standalone/note/U_Nota_Avulsa/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta {

using namespace nota_avulsa;

namespace {

// Turns the payment condition's code, which the clerk's record carries, into its key.
// RegrasAoGravar runs it at every post, so the stored key follows the code.
const char* const kSqlCondicao = R"sql(
SELECT /*PRG #4486*/ SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

// Number and company must both match, so an order with the same number in another company counts
// as not found.
const char* const kSqlPedido = R"sql(
SELECT /*PRG #4486*/ SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO
 WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The state of the city of the rural property's postcode.
const char* const kSqlUFPropriedade = R"sql(
SELECT /*PRG #4486*/ CI.UF
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR, VORTA_VEN.ENTIDADE EN, VORTA_FIN.CEP CE,
       VORTA_FIN.CIDADE CI
 WHERE EN.ID_ENTIDADE (+) = PR.ID_ENTIDADE
   AND CE.CEP (+) = PR.CEP
   AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE
   AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// A title counts as settled as soon as DATA_BAIXA is filled. COUNT gives one row even when nothing
// matches, so callers read QTDE without testing IsEmpty.
const char* const kSqlTituloBaixado = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND DATA_BAIXA IS NOT NULL
)sql";

// ORIGEM tells the instructions apart: a single 'M' row on a title blocks a change of the note's
// total, while 'A' rows are deleted along with the title.
const char* const kSqlInstrucoesManuais = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE FROM VORTA_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND ORIGEM = 'M'
)sql";

const char* const kSqlExcluiInstrucoesAutomaticas = R"sql(
DELETE /*PRG #4486*/ FROM VORTA_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND ORIGEM = 'A'
)sql";

// A title can be tied to the note by its own column or through the relationship table. UNION,
// unlike UNION ALL, drops repeats, so a title reached both ways is checked and deleted once.
const char* const kSqlTitulosDaNota = R"sql(
SELECT /*PRG #4486*/ T.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
UNION
SELECT R.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// Works by title and not by note, so every link the title has goes with it.
const char* const kSqlExcluiRelacionamentoTitulo = R"sql(
DELETE /*PRG #4486*/ FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlExcluiTitulo = R"sql(
DELETE /*PRG #4486*/ FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// NVL reads a category with no value in PERMITE_NOTA_AVULSA as 0, which the post refuses.
const char* const kSqlCategoriaAvulsa = R"sql(
SELECT /*PRG #4486*/ NVL(C.PERMITE_NOTA_AVULSA, 0) PERMITE_NOTA_AVULSA
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The category allows stand-alone notes and is permitted for the company.
const char* const kSqlCategoriaEmpresa = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.PERMITE_NOTA_AVULSA = 1
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
)sql";

// Leads from the client to its entity, because EntidadeAtiva is asked about the entity and not
// about the client code.
const char* const kSqlEntidadeCliente = R"sql(
SELECT /*PRG #4486*/ ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

const char* const kSqlEntidadeTransportadora = R"sql(
SELECT /*PRG #4486*/ ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

// Holds the company's numbering while a new note takes its number: the
// company's row of the sales parameters stays locked until the save ends,
// and no other table is.
const char* const kSqlReservaNumeracao = R"sql(
UPDATE /*PRG #4486*/ VORTA_VEN.PARAMETROS SET CODIGO_EMPRESA = CODIGO_EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Species and series held by the category itself, used by ValidarCategoria_SemValidacao in place
// of those in the sales parameters.
const char* const kSqlCategoriaNumeracao = R"sql(
SELECT /*PRG #4486*/ C.ESPECIE, C.SERIE
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// Looks at the field's text and not at IsNull, so a field holding an empty string counts as blank
// too.
bool Vazio(const TDataSet& ds, const char* campo) { return Texto(ds, campo).empty(); }

// Numbers whose text is longer than six digits and ends in six zeros are
// not used.
double PulaMilhao(double numero) {
  // The text "1000000" has seven characters and ends in six zeros, so 1000001 is returned; 2000000
  // likewise becomes 2000001. 999999 is too short to match and 1500000 ends in "500000", so both
  // come back unchanged.
  const std::string t = NumeroSQL(numero);
  if (t.size() > 6 && t.compare(t.size() - 6, 6, "000000") == 0) return numero + 1;
  return numero;
}

// Callers count on control not coming back from here: the order lookup, for one, reads the row's
// fields right after refusing an empty result. The optional control is the one handed to Recusa
// for focus.
void Erro(const std::string& mensagem, TWinControl* foco = nullptr) {
  Recusa(mensagem, mtError, foco);
}

}  // namespace

// ---- defaults ---------------------------------------------------------------------------

void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(TDataSet& n) {
  // Runs once the empty record exists and fills it through the field names. Several defaults
  // matter to the post, which refuses a null date, product total or currency.
  auto valor = [&](const char* campo, const Variant& v) { n.FieldByName(campo)->SetValue(v); };
  // Forgets the numbering chosen for the previous note. Until a category exit picks one,
  // NumeraNotaNova leaves NOTA_SAIDA as it stands.
  numeracao_ = TNumeracao::Nenhuma;
  valor("ORIGEM", Variant("M"));
  // The key is drawn before the note is stored, so it is already there for the sequential
  // numbering, which copies it into NOTA_SAIDA.
  valor("SEQUENCIAL_NOTA_SAIDA", Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA")));
  // A TDateTime keeps days in the whole part and time in the fraction, so the floor leaves
  // midnight: 45000.75 becomes 45000. Both dates come from one server reading and therefore agree.
  const TDateTime hoje(std::floor(DataHoraServidor().Value));
  valor("DATA_SAIDA", Variant(hoje));
  valor("DATA_EMISSAO", Variant(hoje));
  valor("CODIGO_EMPRESA", Variant(Empresa()));
  valor("TIPO_FRETE", Variant("C"));
  valor("FINALIDADE_EMISSAO", Variant("1"));
  valor("SITUACAO", Variant());
  valor("SITUACAO_NOTA", Variant("P"));
  // Zero instead of null lets TOTAL_PRODUTOS pass the required-field check at post before any
  // product is entered.
  for (const char* campo : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO",
                            "NOTA_MANUAL", "ALIQUOTA_FRETE", "NOTA_PDV", "NFE_PRODUTOR_RURAL"})
    valor(campo, Variant(0));
  valor("CODIGO_INDICE", ValorConfiguracao("MOEDA_NACIONAL"));
}

// ---- the rules at post ------------------------------------------------------------------

void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(TDataSet& n) { RegrasAoGravar(n); }

// Goes from plain field checks to database lookups and ends with the numbering; a refusal at any
// step stops the post. The detail form may not exist, so rules that depend on its panels or flags
// test d first and are skipped without it.
void TF_Nota_Avulsa::RegrasAoGravar(TDataSet& n) {
  TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
  const bool inserindo = n.State() == dsInsert;
  const Variant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();

  if (n.FieldByName("DATA_EMISSAO")->IsNull())
    Erro("É necessário informar a Data de Emissão da Nota! Por favor, verifique!");
  if (n.FieldByName("DATA_SAIDA")->IsNull())
    Erro("É necessário informar a Data de Saída da Nota! Por favor, verifique!");
  if (n.FieldByName("TOTAL_PRODUTOS")->IsNull())
    Erro("É necessário informar o Total dos Produtos! Por favor, verifique!");
  if (n.FieldByName("CODIGO_INDICE")->IsNull())
    Erro("É necessário informar a Moeda! Por favor, verifique!");
  // StrToFloatDef turns a series that is not a number into -1, which falls below 920 and is
  // refused with the rest. Both ends are accepted: 920 and 969 pass, 919 and 970 do not.
  if (d && d->vCategoria == 1 && !Vazio(n, "SERIE")) {
    const double serie = StrToFloatDef(Texto(n, "SERIE"), -1);
    if (serie < 920 || serie > 969)
      Erro(
          "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, "
          "verifique configuração nos Parametros Comerciais, aba Faturamento!",
          d->DBEdit5);
  }
  // A coupon number of zero is stored as null. This has to precede the coupon panel's check, which
  // then sees a typed 0 as missing.
  if (Numero(n, "NUMERO_CUPOM_FISCAL") == 0 && !n.FieldByName("NUMERO_CUPOM_FISCAL")->IsNull())
    n.FieldByName("NUMERO_CUPOM_FISCAL")->SetValue(Variant());

  // The number stored wins over the one on the screen.
  Q_buscaNumeroAtual->Close();
  // When the query finds no row for this key, the number on the record is kept; a new note gets
  // its final one at the end of this method.
  Q_buscaNumeroAtual->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  Q_buscaNumeroAtual->Open();
  if (!Q_buscaNumeroAtual->IsEmpty())
    n.FieldByName("NOTA_SAIDA")->SetValue(Q_buscaNumeroAtual->FieldByName("NOTA_SAIDA")->Value());
  Q_buscaNumeroAtual->Close();

  TField* categoria = n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
  // ValidaCategoriaPedido runs for a new note or a changed category only, so editing another field
  // does not repeat it. The two category queries further down run at every post. A null category
  // is passed as 0.
  if (inserindo || !(categoria->Value() == categoria->OldValue())) {
    if (!ValidaCategoriaPedido(static_cast<int>(ValorOuZero(categoria->Value())))) {
      if (d && d->DBEdit17->CanFocus()) d->DBEdit17->SetFocus();
      Abort();
    }
  }

  // The panel's visibility decides whether the reference is required. The first page is brought
  // forward before the refusal so that the field to be filled is on show when it gets the focus.
  if (d && d->pnlNotaReferencia->Visible() && Vazio(n, "ID_NOTA_FISCAL_REFERENCIA")) {
    d->PageControl1->SetActivePageIndex(0);
    Recusa("Nota Referencia deve ser informada.", mtInformation, d->DBEdtNotaRef);
  }
  if (d && d->pnlCupomFiscal->Visible()) {
    if (Vazio(n, "CODIGO_PDV")) {
      d->PageControl1->SetActivePageIndex(0);
      Recusa("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!",
             mtInformation, d->DBEdit26);
    }
    if (Vazio(n, "NUMERO_CUPOM_FISCAL")) {
      d->PageControl1->SetActivePageIndex(0);
      // SetFocus raises its own error on a control that cannot take focus, which would hide the
      // message below, hence the CanFocus test.
      if (d->DBEdit25->CanFocus()) d->DBEdit25->SetFocus();
      throw Exception(
          "ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!");
    }
    if (n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL")->IsNull()) {
      d->PageControl1->SetActivePageIndex(0);
      Recusa(
          "ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!",
          mtInformation, d->DBDateCupom);
    }
  }

  // Applies only to operation "V" with a client given. A client the query does not find is not
  // treated as blocked here; the active-client check further down refuses it.
  if (Texto(n, "OPERACAO") == "V" && !Vazio(n, "CODIGO_CLIENTE")) {
    Q_VerificaCliente->Close();
    Q_VerificaCliente->ParamByName("CODIGO_CLIENTE")
        .SetValue(n.FieldByName("CODIGO_CLIENTE")->Value());
    Q_VerificaCliente->Open();
    const bool bloqueado =
        !Q_VerificaCliente->IsEmpty() && Texto(*Q_VerificaCliente, "TIPO") == "B";
    // Closed before the message is shown, so the Abort does not leave the query open.
    Q_VerificaCliente->Close();
    if (bloqueado) {
      Application().MessageBox("Não é possível realizar esta operação com um cliente bloqueado.",
                               "Cliente bloqueado", MB_OK | MB_ICONERROR);
      Abort();
    }
  }

  TField* finalidade = n.FieldByName("FINALIDADE_EMISSAO");
  // With the reference panel showing, a purpose already chosen is kept and only a blank one
  // becomes "2". Otherwise the field is overwritten at every post: "3" when the detail form's
  // NFE_transferencia_icms is 1, else "1", which is also the result without a detail form.
  if (d && d->pnlNotaReferencia->Visible()) {
    if (Vazio(n, "FINALIDADE_EMISSAO")) finalidade->SetValue(Variant("2"));
  } else {
    finalidade->SetValue(Variant(d && d->NFE_transferencia_icms == 1 ? "3" : "1"));
  }

  {
    // An unknown or blank code is not refused: the key is set to null, so no key from an earlier
    // code remains.
    auto c = AbreQuery(kSqlCondicao, {{"CODIGO_CONDICAO_PAGAMENTO",
                                       n.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value()}});
    n.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(c->IsEmpty() ? Variant()
                                : c->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  }

  // A given number must exist for the note's company. A blank one clears both keys, so a note
  // whose order number was erased keeps no link to the old order or its romaneio.
  if (!Vazio(n, "NUMERO_PEDIDO")) {
    auto p = AbreQuery(kSqlPedido, {{"NUMERO_PEDIDO", Variant(Texto(n, "NUMERO_PEDIDO"))},
                                    {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}});
    if (p->IsEmpty()) Erro("Pedido inexistente!");
    n.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    n.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(p->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  } else {
    n.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(Variant());
    n.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant());
  }

  const std::string calculo = Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString());
  if ((calculo == "METODO_C" || calculo == "METODO_F") && d && !Trim(d->DBEdit13->Text()).empty()) {
    // The outer joins return a row for any existing property, even one whose postcode leads to no
    // city. UF is then written as null; it keeps its value only when the property itself is not
    // found.
    auto uf = AbreQuery(kSqlUFPropriedade,
                        {{"ID_PROPRIEDADE_RURAL", n.FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
    if (!uf->IsEmpty()) n.FieldByName("UF")->SetValue(uf->FieldByName("UF")->Value());
  }

  // Only a stored note can have titles to set aside.
  if (!inserindo) TitulosAoAlterarTotal(n);

  // Gives a category that forbids stand-alone notes its own message before the broader query
  // below. A null category skips this test but is still refused next, since comparing with null
  // matches no row and the count is 0.
  if (!categoria->IsNull()) {
    auto c = AbreQuery(kSqlCategoriaAvulsa, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria->Value()}});
    if (c->IsEmpty() || Numero(*c, "PERMITE_NOTA_AVULSA") != 1)
      Erro("Categoria informada não permite fazer nota avulsa.");
  }
  // PERMISSAO_EMPRESA 0 opens the category to every company; 1 requires a row for the note's
  // company in CATEGORIA_PEDIDO_EMPRESA; any other value counts 0 and is refused.
  if (ValorOuZero(AbreQuery(kSqlCategoriaEmpresa,
                            {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria->Value()},
                             {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}})
                      ->FieldByName("QTDE")
                      ->Value()) == 0)
    Erro("Categoria não encontrada ou não permitida para a Empresa da Nota!");
  // The visible shipment panel is what marks the note as an export here. SITUACAO "F" is exempt
  // from the port requirement.
  if (d && d->pnlEmbarque->Visible() && n.FieldByName("SEQUENCIAL_PORTO")->IsNull() &&
      Texto(n, "SITUACAO") != "F")
    Erro(
        "Categoria informada define que se trata de uma nota de Exportação, portanto é "
        "obrigatório informar o Porto Embarque da aba transportes! Por favor verifique!");
  // A blank or zero client is skipped. A code with no client row is refused with the same message
  // as an inactive entity.
  if (Numero(n, "CODIGO_CLIENTE") != 0) {
    auto e = AbreQuery(kSqlEntidadeCliente,
                       {{"CODIGO_CLIENTE", n.FieldByName("CODIGO_CLIENTE")->Value()}});
    if (e->IsEmpty() || EntidadeAtiva(e->FieldByName("ID_ENTIDADE")->Value()) != 1)
      Erro(
          "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ");
  }
  if (Numero(n, "SEQUENCIAL_TRANSPORTADORA") != 0) {
    auto e = AbreQuery(
        kSqlEntidadeTransportadora,
        {{"SEQUENCIAL_TRANSPORTADORA", n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()}});
    if (e->IsEmpty() || EntidadeAtiva(e->FieldByName("ID_ENTIDADE")->Value()) != 1)
      Erro(
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
          "de Entidades! ");
  }

  // Placed after all the checks of this method, so a note they refuse never reaches the point of
  // drawing a number or locking the company's row.
  if (inserindo) NumeraNotaNova(n);
  // A note printed by hand is issued: its own row write carries the status,
  // inside the save's transaction.
  if (Numero(n, "NOTA_MANUAL") == 1) n.FieldByName("SITUACAO")->SetValue(Variant("I"));
}

// Changing the total of a posted note sets its receivable titles aside:
// none may be settled nor carry instructions typed by hand. They go inside
// the save's transaction, so a save refused by a later rule keeps them; the
// header then offers to generate them again.
void TF_Nota_Avulsa::TitulosAoAlterarTotal(TDataSet& n) {
  TField* total = n.FieldByName("VALOR_TOTAL");
  // Null and zero count as the same total, so going from blank to 0 leaves the titles alone, while
  // 100 to 150 goes on.
  if (ValorOuZero(total->Value()) == ValorOuZero(total->OldValue())) return;
  const Variant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  if (ValorOuZero(AbreQuery(kSqlTituloBaixado, {{"SEQUENCIAL_NOTA_SAIDA", nota}})
                      ->FieldByName("QTDE")
                      ->Value()) > 0)
    throw Exception(
        "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para "
        "esta Nota");
  auto titulos = AbreQuery(kSqlTitulosDaNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
  if (titulos->IsEmpty()) return;
  // A full pass of checks comes before the first delete: if the third title has a manual
  // instruction, the first two have not been touched when the exception is thrown.
  for (titulos->First(); !titulos->Eof(); titulos->Next())
    if (ValorOuZero(AbreQuery(kSqlInstrucoesManuais,
                              {{"SEQUENCIAL_TITULO_RECEBER",
                                titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}})
                        ->FieldByName("QTDE")
                        ->Value()) > 0)
      throw Exception(
          "A Atualização do valor do Titulo não será permitida, pois existem instruções "
          "cadastras para este Título");
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    const Variant titulo = titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    // Instructions and links go before the title row they refer to, so neither is left pointing at
    // a title already deleted.
    ExecutaSQL(kSqlExcluiInstrucoesAutomaticas, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    ExecutaSQL(kSqlExcluiRelacionamentoTitulo, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    ExecutaSQL(kSqlExcluiTitulo, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
  }
}

// ---- numbering --------------------------------------------------------------------------

double TF_Nota_Avulsa::ProximoNumeroNota(const std::string& Especie, const Variant& Serie,
                                         bool TodasEspecies) {
  // With TodasEspecies the species is neither bound nor used, and only company and series are
  // passed. In both cases a null result reads as 0 and PulaMilhao has the last word on the number.
  auto q = TodasEspecies ? AbreQuery(kSqlProximoNumeroNotaNF,
                                     {{"CODIGO_EMPRESA", Variant(Empresa())}, {"SERIE", Serie}})
                         : AbreQuery(kSqlProximoNumeroNota, {{"CODIGO_EMPRESA", Variant(Empresa())},
                                                             {"ESPECIE", Variant(Especie)},
                                                             {"SERIE", Serie}});
  return PulaMilhao(ValorOuZero(q->FieldByName("NUMERO")->Value()));
}

// Besides returning the number, refreshes three members: whether a specific series applies, that
// series and its species. Callers read them right after the call, and the next call overwrites
// them. The category comes from the current note, so it must be set beforehand.
Variant TF_Nota_Avulsa::NumeroNFe(const std::string& Tipo, bool Reserva) {
  TQuery* q = Q_NumeroNFe;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(Variant(Empresa()));
  q->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  q->ParamByName("TIPO").SetValue(Variant(Tipo));
  TDatabase* banco = q->Database();
  // The database's numbering counts a number as used when it hands it out:
  // the category exit only looks at it, in a transaction it rolls back, and
  // the save draws it for good inside its own.
  const bool olha = !Reserva && banco && !banco->InTransaction();
  if (olha) banco->StartTransaction();
  Variant numero;
  try {
    q->Open();
    // The values are copied out while the query is open; after Close and the rollback there is no
    // row left to read. An empty result gives null, no specific series and null species.
    numero = q->IsEmpty() ? Variant() : q->FieldByName("NUMERO_NOTA")->Value();
    numeroUtilizaSerieEspecifica_ = !q->IsEmpty() && Numero(*q, "UTILIZA_SERIE_ESPECIFICA") == 1;
    serieEspecifica_ = q->IsEmpty() ? Variant() : q->FieldByName("SERIE_ESPECIFICA")->Value();
    especieEspecifica_ = q->IsEmpty() ? Variant() : q->FieldByName("ESPECIE_ESPECIFICA")->Value();
    q->Close();
  } catch (...) {
    // Ends the transaction opened above before passing the error on; otherwise it would stay open
    // and the next look would take it for the caller's.
    if (olha) banco->Rollback();
    throw;
  }
  if (olha) banco->Rollback();
  return numero;
}

// Proposes species, series and number from the sales parameters and records in numeracao_ how they
// were found, which NumeraNotaNova needs to repeat the draw at save. The branches are tried in
// order: specific series, NF-e, highest number, and last the note's own key.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao() {
  TF_Nota_Avulsa_Detalhe* d = F_Nota_Avulsa_Detalhe;
  TDataSet& n = *Q_Nota_Saida;
  const int nse = d ? d->NOTA_SERVICO_ELETRONICA : 0;
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA").SetAsFloat(Empresa());
  Q_Parametros->Open();
  auto parametro = [this](const char* c) { return Q_Parametros->FieldByName(c)->Value(); };
  auto grava = [&](const char* campo, const Variant& v) { n.FieldByName(campo)->SetValue(v); };

  // Asked first mainly for the flags it sets. If no specific series applies, or the note is an
  // electronic service one, this number is dropped and the steps below choose another.
  const Variant numero = NumeroNFe("NS", false);
  if (nse == 0 && numeroUtilizaSerieEspecifica_) {
    grava("ESPECIE", especieEspecifica_);
    grava("SERIE", serieEspecifica_);
    grava("NOTA_SAIDA", numero);
    numeracao_ = TNumeracao::NFe;
    tipoNumeracao_ = "NS";
    return;
  }
  grava("ESPECIE", parametro(nse == 1 ? "ESPECIE_NFSE" : "ESPECIE"));

  const std::string calculo = Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString());
  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(Empresa()));
  const bool frig = ramo == "FRIG" || ramo == "SOAP";
  // Decides whether the series is written, and required, at this stage. With calculo "METODO_A"
  // and a branch other than FRIG or SOAP nothing is written here; a later branch may still set it.
  if (frig || (calculo.empty() && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)))) {
    if (parametro("SERIE").IsNull() && nse == 0)
      Erro(
          "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
          "Faturamento, para a empresa " +
          NumeroSQL(Empresa()) + ".");
    grava("SERIE", parametro("SERIE"));
  }

  if (utiliza_nfe == 1) {
    // The service note wins over the rural producer one when both flags are 1. The type is kept
    // because the save must draw from the same numbering that was shown.
    tipoNumeracao_ = nse == 1 ? "NFS" : (d && d->NFE_PRODUTOR_RURAL == 1) ? "NSP" : "NS";
    grava("NOTA_SAIDA", NumeroNFe(tipoNumeracao_, false));
    grava("SERIE", parametro(nse == 1 ? "SERIE_NFSE" : "SERIE"));
    numeracao_ = TNumeracao::NFe;
    return;
  }
  if (calculo != "METODO_A" && calculo != "METODO_I") {
    // With controlled numbering the number runs per species and series. Without it, all species
    // share one run, which is limited to a series only in the cases chosen below.
    if (ValorOuZero(parametro("CONTROLA_NUMERACAO_NOTA")) != 0) {
      grava("ESPECIE", parametro("ESPECIE"));
      grava("SERIE", parametro("SERIE"));
      grava("NOTA_SAIDA",
            Variant(ProximoNumeroNota(parametro("ESPECIE").AsString(), parametro("SERIE"), false)));
      numeracao_ = TNumeracao::Maximo;
    } else {
      // NumeraNotaNova repeats this choice when the note is saved. The two conditions must change
      // together, or the save would number from a different run than the one shown.
      const Variant serie = frig || calculo.empty() ? parametro("SERIE") : Variant();
      grava("NOTA_SAIDA", Variant(ProximoNumeroNota("NF", serie, true)));
      numeracao_ = TNumeracao::MaximoNF;
    }
    return;
  }
  // METODO_A and METODO_I use the note's key as its number. It was drawn from a sequence at
  // insert, so the save has nothing to take again.
  grava("NOTA_SAIDA", n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  numeracao_ = TNumeracao::Sequencial;
}

// Takes species and series from the category without consulting the sales parameters or the NF-e
// numbering. An unknown category changes nothing, not even numeracao_.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
  TDataSet& n = *Q_Nota_Saida;
  auto c = AbreQuery(
      kSqlCategoriaNumeracao,
      {{"SEQUENCIAL_CATEGORIA_PEDIDO", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  if (c->IsEmpty()) return;
  n.FieldByName("ESPECIE")->SetValue(c->FieldByName("ESPECIE")->Value());
  n.FieldByName("SERIE")->SetValue(c->FieldByName("SERIE")->Value());
  n.FieldByName("NOTA_SAIDA")
      ->SetValue(Variant(ProximoNumeroNota(c->FieldByName("ESPECIE")->AsString(),
                                           c->FieldByName("SERIE")->Value(), false)));
  numeracao_ = TNumeracao::Maximo;
}

// The number a new note shows is the one its numbering proposed; the save
// takes it again inside its transaction, with the company's numbering held,
// so that what another clerk stored meanwhile is seen and a refused save
// keeps nothing.
void TF_Nota_Avulsa::NumeraNotaNova(TDataSet& n) {
  // Follows the mode left by the last category exit since the note was inserted.
  switch (numeracao_) {
    case TNumeracao::NFe:
      // Passing true keeps the drawn number inside the save's transaction, so it is used up if the
      // save commits and undone with it if not.
      n.FieldByName("NOTA_SAIDA")->SetValue(NumeroNFe(tipoNumeracao_, true));
      break;
    case TNumeracao::Maximo:
      // Setting the column to itself changes no data but locks the row. It must come before the
      // number is read: a second save for the company waits here until the first ends, and only
      // then looks for the next number.
      ExecutaSQL(kSqlReservaNumeracao,
                 {{"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}});
      // Species and series are read from the record as it is being saved, so a change made after
      // the category exit counts in the numbering.
      n.FieldByName("NOTA_SAIDA")
          ->SetValue(Variant(
              ProximoNumeroNota(Texto(n, "ESPECIE"), n.FieldByName("SERIE")->Value(), false)));
      break;
    case TNumeracao::MaximoNF: {
      ExecutaSQL(kSqlReservaNumeracao,
                 {{"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}});
      const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(Empresa()));
      // Same test as at the category exit: the series limits the run for FRIG and SOAP or when
      // CALCULO_FATURAMENTO is blank; otherwise a null series is passed.
      const bool comSerie = ramo == "FRIG" || ramo == "SOAP" ||
                            Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString()).empty();
      n.FieldByName("NOTA_SAIDA")
          ->SetValue(Variant(ProximoNumeroNota(
              "NF", comSerie ? n.FieldByName("SERIE")->Value() : Variant(), true)));
      break;
    }
    // Nothing to draw: the record keeps the number it has, be it the note's key or whatever was
    // entered.
    case TNumeracao::Nenhuma:
    case TNumeracao::Sequencial:
      break;
  }
}

}  // namespace vorta
