// The parties of the order: the livestock assessor, the rancher, the rural
// property the cattle come from, the slaughter responsible, the currency
// and the carrier. Each code is typed into its edit or chosen with its
// search (F3 in the edit); leaving the edit checks the code against the
// entity registry, fills the stored id and the names and places of the
// order row, and refreshes what follows the party: the commission, the
// funrural box, the property's distances and the items' guide prices. The
// order's sales contracts are read here too.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// ---- searches

const char* const kSqlPesquisaAssessor = R"sql(
Select /*PRG# 3362*/ distinct e.codigo_entidade "Entidade", e.nome "Nome", e.CPF_CNPJ
  from vorta_ven.v_entidade e, vorta_ven.relacionamento_entidade r
 where e.id_entidade = r.id_entidade
   and r.id_tipo_entidade = :ID_TIPO_ENTIDADE
)sql";

// Being registered with the rancher's relationship is not enough here: the entity must also have
// its row in PECUARISTA, which DadosPecuarista reads later.
const char* const kSqlPesquisaPecuarista = R"sql(
Select /*PRG# 3362*/ distinct e.codigo_entidade "Entidade", e.nome "Nome", e.CPF_CNPJ
  from vorta_ven.v_entidade e, vorta_ven.relacionamento_entidade r, vorta_pec.pecuarista p
 where e.id_entidade = r.id_entidade
   and p.id_entidade = e.id_entidade
   and r.id_tipo_entidade = :ID_TIPO_ENTIDADE
)sql";

// The owner's properties whose latest block-history rows hold no block; a
// block lifted by approval keeps the property out too.
const char* const kSqlPesquisaPropriedade = R"sql(
SELECT /*PRG# 3362*/ P.ID_PROPRIEDADE_RURAL "Propriedade Rural", P.DESCRICAO "Descrição",
       P.CEP "Cep", P.ENDERECO || ' ' || P.NUMERO "Endereço", P.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = :ID_ENTIDADE
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
                    WHERE H.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL
                      AND H.TIPO = 'B'
                      AND H.DATA = (SELECT MAX(U.DATA)
                                      FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE U
                                     WHERE U.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL))
)sql";

// The national currency and the two foreign ones of the configuration.
const char* const kSqlPesquisaMoeda = R"sql(
SELECT /*PRG# 3362*/ I.CODIGO_INDICE "Código", I.DESCRICAO "Descrição"
  FROM VORTA_FIN.INDICE I, VORTA.CONFIG_VORTA C
 WHERE I.CODIGO_INDICE IN (C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2)
 ORDER BY I.CODIGO_INDICE
)sql";

const char* const kSqlPesquisaTransportadora = R"sql(
 Select /*PRG# 3362*/ sequencial_transportadora "Código", razao_social "Razão Social" from vorta_ven.transportadora
)sql";

// ---- checks and lookups

const char* const kSqlRelacionamento = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

// The assessor's commission type: a value typed by hand ('F') or a rate.
const char* const kSqlMetodoComissao = R"sql(
SELECT /*PRG# 3362*/ T.METODO_CALCULO
  FROM VORTA_PEC.ASSESSOR_PECUARIO A, VORTA_PEC.TIPO_COMISSAO T
 WHERE T.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO
   AND A.ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Keyed by the entity's code as typed, unlike kSqlMetodoComissao, which takes the internal id; the
// join to ENTIDADE makes the change from one to the other.
const char* const kSqlComissaoEspecie = R"sql(
SELECT /*PRG# 3362*/ T.ID_TIPO_COMISSAO, T.METODO_CALCULO, T.TIPO_VALOR_PERCENTUAL,
       T.ALTERAR_ALIQUOTA_NEGOCIACAO
  FROM VORTA_PEC.TIPO_COMISSAO T, VORTA_PEC.ASSESSOR_PECUARIO A, VORTA_VEN.ENTIDADE E
 WHERE T.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO
   AND A.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The rancher's social-security class, person kind and funrural.
const char* const kSqlPecuarista = R"sql(
SELECT /*PRG# 3362*/ PREVIDENCIA_CONTRIBUICAO, DESTACA_FUNRURAL, TIPO_PESSOA,
       INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL
  FROM VORTA_PEC.PECUARISTA
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// A warehouse of the rancher's that holds goods of others, with an address.
const char* const kSqlEstoqueTerceiro = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_MAT.V_ALMOXARIFADO A
 WHERE A.ID_ENTIDADE_RELACIONADA = :ID_ENTIDADE
   AND A.TERCEIROS = 2
   AND EXISTS (SELECT 1
                 FROM VORTA_MAT.ENDERECO_ALMOXARIFADO E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)
)sql";

// The owner is part of the condition, so a count of zero means either an unknown property or one
// of somebody else.
const char* const kSqlPropriedadeDoProprietario = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The property's latest block-history row (the latest registered of a day).
const char* const kSqlVerificaSituacao = R"sql(
SELECT /*PRG# 3362*/ H.TIPO "Tipo", H.SITUACAO_APROVACAO, H.MOTIVO "Motivo"
  FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
 WHERE H.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND H.DATA = (SELECT MAX(U.DATA)
                   FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE U
                  WHERE U.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)
 ORDER BY H.ID_HISTORICO_BLOQUEIO DESC
)sql";

// The property's town by its postcode, registry number, distances and
// coordinates.
const char* const kSqlLocalPropriedade = R"sql(
SELECT /*PRG# 3362*/ C.DESCRICAO CIDADE, C.UF, P.NUMERO_CAR, P.DISTANCIA_ASFALTO,
       P.DISTANCIA_TERRA, P.LATITUDE, P.LONGITUDE
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE C
 WHERE CE.CEP = P.CEP
   AND C.CODIGO = CE.CODIGO_CIDADE
   AND P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// The same function is called twice for one property and company: 'A' gives the asphalt stretch
// and 'T' the dirt one.
const char* const kSqlRetornaKM = R"sql(
SELECT /*PRG# 3362*/
       VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(
         :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, 'A') DISTANCIA_ASFALTO,
       VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(
         :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, 'T') DISTANCIA_TERRA
  FROM DUAL
)sql";

// The guide price depends on the state and the cattle species, so AtualizaPautaItens runs it again
// for each item.
const char* const kSqlAtualizaPautaPartes = R"sql(
SELECT /*PRG# 3362*/ P.VALOR
  FROM VORTA_PEC.PAUTA_COMPRA_GADO P, VORTA_MAT.ESTADO E
 WHERE E.UF = P.UF
   AND E.UF = :UF
   AND P.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

// Writes straight to the stored item, outside the items' dataset, which therefore has to be read
// again afterwards.
const char* const kSqlGravaPautaItem = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
   SET VALOR_PAUTA = :VALOR_PAUTA
 WHERE ID_ITEM_ORDEM_COMPRA_GADO = :ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// A code outside the three configured currencies finds no row even when the index exists, and
// DBEdit4Exit then leaves the description empty.
const char* const kSqlDescricaoMoeda = R"sql(
SELECT /*PRG# 3362*/ I.DESCRICAO
  FROM VORTA_FIN.INDICE I, VORTA.CONFIG_VORTA C
 WHERE I.CODIGO_INDICE = :CODIGO_INDICE
   AND I.CODIGO_INDICE IN (C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2)
)sql";

// The order's sales contracts with their client, representative and the
// mask of their currency.
const char* const kSqlContratoVenda = R"sql(
SELECT /*PRG# 3362*/ OC.ID_ORDEM_COMPRA_GADO_CONTRATO, OC.ID_ORDEM_COMPRA_GADO, OC.ID_CONTRATO,
       C.DESCRICAO, C.DATA, C.VALOR,
       DECODE(C.SITUACAO, 1, 'Ag. Liberação', 2, 'Em Produção', 3, 'Suspenso',
              4, 'Concluído') DESCRICAO_SITUACAO,
       DECODE(C.TIPO, 'I', 'Consumo Interno', 'E', 'Exportação') DESCRICAO_TIPO,
       NVL(I.MASCARA, ',0.00') MASCARA, EC.NOME CLIENTE, ER.NOME REPRESENTANTE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO_CONTRATO OC
  JOIN VORTA_PCP.CONTRATO C ON C.ID_CONTRATO = OC.ID_CONTRATO
  LEFT JOIN VORTA_FIN.INDICE I ON I.CODIGO_INDICE = C.CODIGO_INDICE
  LEFT JOIN VORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE
  LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY OC.ID_CONTRATO
)sql";

// For the typed codes, zero means the same as nothing typed.
bool ZeroOuNulo(const Variant& v) { return v.IsNull() || ValorOuZero(v) == 0; }

// Reads the result of the COUNT(*) statements above, which return one row even when nothing
// matches, so no test for an empty query is needed.
double Quantidade(TQuery* q) { return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()); }

}  // namespace

// Ties each edit to its exit check and each search button to its edit, and makes the queries the
// party handlers reuse. The exit handlers hold the rules; the buttons choose a code and then call
// them.
void TF_OrdemCompraDetalhe::MontaPartes() {
  DBEdit1->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnEnter = [this](TObject* s) { DBEdit3Enter(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  // The integration's origin order answers as the property does.
  edtIdOrdemCompraIntegracao->OnEnter = [this](TObject* s) { DBEdit3Enter(s); };
  // This edit and DBEdit3 share both handlers and the same search button, so a change to the
  // property's rules reaches both.
  edtIdOrdemCompraIntegracao->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
  SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
  b_moeda->OnClick = [this](TObject* s) { b_moedaClick(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  // F3 in an edit works its search button, so a search opened from the keyboard goes through the
  // same click handler.
  LigaF3(DBEdit1, SpeedButton12);
  LigaF3(DBEdit2, SpeedButton9);
  LigaF3(DBEdit3, SpeedButton10);
  LigaF3(edtIdOrdemCompraIntegracao, SpeedButton10);
  LigaF3(DBEdit4, b_moeda);
  LigaF3(DBEdit6, b_transportadora);

  Q_RetornaKM = QueryDaTela(this, "Q_RetornaKM", kSqlRetornaKM);
  Q_RetornaKM->SetFieldType("DISTANCIA_ASFALTO", ftFloat);
  Q_RetornaKM->SetFieldType("DISTANCIA_TERRA", ftFloat);
  Q_VerificaSituacao = QueryDaTela(this, "Q_VerificaSituacao", kSqlVerificaSituacao);
  Q_AtualizaPauta = QueryDaTela(this, "Q_AtualizaPauta", kSqlAtualizaPautaPartes);
  Q_ContratoVenda = QueryDaTela(this, "Q_ContratoVenda", kSqlContratoVenda);
  Q_ContratoVenda->SetFieldType("DESCRICAO_SITUACAO", ftString, 20);
  Q_ContratoVenda->SetFieldType("DESCRICAO_TIPO", ftString, 20);
  Q_ContratoVenda->SetFieldType("MASCARA", ftString, 30);
  // Each contract's value is written in its own currency.
  Q_ContratoVenda->AfterScroll = [](TDataSet& ds) {
    // An empty set has no currency to take the mask from, so the format stays as it was. The mask
    // goes to the field as a whole, which is why it is set again at each move of the cursor.
    if (!ds.IsEmpty())
      ds.FieldByName("VALOR")->DisplayFormat = ds.FieldByName("MASCARA")->AsString();
  };
}

// ---- small helpers of the detail -------------------------------------------------

bool TF_OrdemCompraDetalhe::EmEdicao() const { return MainTable && MainTable->Editing(); }

// Writing to a field of a dataset that is only browsing raises an exception, so the handlers call
// this before they write. It does nothing when the order is already in edit.
void TF_OrdemCompraDetalhe::EditaOrdem() {
  if (!EmEdicao()) MainTable->Edit();
}

TField* TF_OrdemCompraDetalhe::CampoOrdem(const char* Nome) const {
  return MainTable->FieldByName(Nome);
}

Variant TF_OrdemCompraDetalhe::Pesquisa(const char* SQL,
                                        std::vector<std::pair<std::string, Variant>> Params) {
  // The library's main block makes the shared dialog; a detail opened
  // without it makes its own, as the other screens do.
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  // Answers with the key of the chosen row, or Null when nothing is chosen; the callers test for
  // Null before they touch the order.
  return F_PesquisaGlobal5->Open(SQL, 1, "", pgWordSearch, 3, 2, Params);
}

// A blank code or an assessor without a commission type gives the structure with its default
// values, so callers need no separate test for "not found".
TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoEspecie(const std::string& Assessor) {
  TComissaoEspecie comissao;
  if (Trim(Assessor).empty()) return comissao;
  auto q = AbreQuery(kSqlComissaoEspecie, {{"CODIGO_ENTIDADE", Variant(Trim(Assessor))}});
  if (q->IsEmpty()) return comissao;
  comissao.idEspecieComissao =
      static_cast<int>(ValorOuZero(q->FieldByName("ID_TIPO_COMISSAO")->Value()));
  // The commission by species applies only with both marks: method "P" with value type "E" gives
  // 1, while "F" with "E", or "P" with any other type, gives 0.
  comissao.utiliza = q->FieldByName("METODO_CALCULO")->AsString() == "P" &&
                             q->FieldByName("TIPO_VALOR_PERCENTUAL")->AsString() == "E"
                         ? 1
                         : 0;
  comissao.permite_alterar_aliquota =
      static_cast<int>(ValorOuZero(q->FieldByName("ALTERAR_ALIQUOTA_NEGOCIACAO")->Value()));
  return comissao;
}

// The query is handed over open and belongs to the caller. It may be empty, so IsEmpty must be
// asked before a field is read.
Owned<TQuery> TF_OrdemCompraDetalhe::DadosPecuarista(const Variant& Entidade) {
  return AbreQuery(kSqlPecuarista, {{"ID_ENTIDADE", Entidade}});
}

// True only for method "F", the commission typed as a value. A null id matches no row in SQL and
// gives false.
bool TF_OrdemCompraDetalhe::ComissaoPorValor(const Variant& IdEntidadeAssessor) {
  auto q = AbreQuery(kSqlMetodoComissao, {{"ID_ENTIDADE", IdEntidadeAssessor}});
  return !q->IsEmpty() && q->FieldByName("METODO_CALCULO")->AsString() == "F";
}

// Tells whether the entity plays the given part, such as assessor or rancher; the same entity may
// hold several relationships.
bool TF_OrdemCompraDetalhe::TemRelacionamento(const Variant& Entidade,
                                              const Variant& TipoEntidade) {
  auto q = AbreQuery(kSqlRelacionamento,
                     {{"ID_ENTIDADE", Entidade}, {"ID_TIPO_ENTIDADE", TipoEntidade}});
  return Quantidade(q.get()) > 0;
}

// Shows its own message when the answer is false, so the caller has only to deal with the focus
// and stop.
bool TF_OrdemCompraDetalhe::ValidaPropriedade(const Variant& Propriedade,
                                              const Variant& Proprietario) {
  auto q = AbreQuery(kSqlPropriedadeDoProprietario,
                     {{"ID_PROPRIEDADE_RURAL", Propriedade}, {"ID_ENTIDADE", Proprietario}});
  if (Quantidade(q.get()) > 0) return true;
  MessageDlg("ATENÇÃO! A proriedade rural informada não pertence a este produtor.", mtWarning,
             {mbOK});
  return false;
}

// Decides by the first row alone: the latest date and, within it, the highest id. If a day has a
// block with id 51 and another type of row with id 52, row 52 counts and the property is free.
bool TF_OrdemCompraDetalhe::PropriedadeBloqueada(const Variant& Propriedade) {
  Q_VerificaSituacao->Close();
  Q_VerificaSituacao->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(Propriedade);
  Q_VerificaSituacao->Open();
  // No history, another type of row, or a block whose approval situation is "A" all mean not
  // blocked. The property search is stricter and leaves that last case out, so such a property can
  // be typed but not found by F3.
  if (Q_VerificaSituacao->IsEmpty() || Q_VerificaSituacao->FieldByName("Tipo")->AsString() != "B" ||
      Q_VerificaSituacao->FieldByName("SITUACAO_APROVACAO")->AsString() == "A")
    return false;
  Application().MessageBox("Atenção! Propriedade Rural Bloqueada!\rMotivo: " +
                               Q_VerificaSituacao->FieldByName("Motivo")->AsString(),
                           "Atenção", MB_OK | MB_ICONWARNING);
  return true;
}

// True also means that there is nothing to check: only a slaughter of type "T" with a rancher
// given needs the warehouse. The id read is the one DBEdit2Exit has just stored, so it must be
// called after that.
bool TF_OrdemCompraDetalhe::validarOCTerceiro() {
  if (CampoOrdem("TIPO_ABATE")->AsString() != "T" ||
      ValorOuZero(CampoOrdem("Código Pecuarista")->Value()) == 0)
    return true;
  auto q = AbreQuery(kSqlEstoqueTerceiro,
                     {{"ID_ENTIDADE", CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value()}});
  return Quantidade(q.get()) > 0;
}

// ---- the assessor ----------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit1Enter(TObject*) {
  // Keeps the code as it was before the clerk types over it; an empty one is kept as 0.
  vAssessorAnterior = static_cast<int>(ValorOuZero(CampoOrdem("Código Assessor")->Value()));
}

// Runs when the code is left and also after a search. In order: find the entity and store its id,
// stop at an empty code, refuse an inactive entity, check the relationship, and then refresh the
// commission.
void TF_OrdemCompraDetalhe::DBEdit1Exit(TObject*) {
  EditaOrdem();
  // Lowered first, so that the early return for an empty code does not leave the setting of the
  // previous assessor behind.
  digita_comissao = false;
  const Variant codigo = CampoOrdem("Código Assessor")->Value();
  if (codigo.IsNull()) {
    CampoOrdem("ID_ENTIDADE_ACESSOR")->Clear();
  } else {
    // AtivaEntidade loads Q_Entidade for the typed code, and the id and later the name are read
    // from it, so it has to come before both. An id that comes as null is stored as 0.
    AtivaEntidade(codigo);
    CampoOrdem("ID_ENTIDADE_ACESSOR")
        ->SetAsFloat(ValorOuZero(Q_Entidade->FieldByName("ID_ENTIDADE")->Value()));
  }
  // Covers a typed zero as well as an empty code: the name is emptied and neither the registry
  // checks nor the commission are gone through.
  if (ZeroOuNulo(codigo)) {
    CampoOrdem("Assessor Pecuário")->SetAsString("");
    return;
  }
  const Variant entidade = CampoOrdem("ID_ENTIDADE_ACESSOR")->Value();
  if (EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ",
        mtError, DBEdit1);
  if (TemRelacionamento(entidade, Q_Tipo_Entidade->FieldByName("Assessor")->Value())) {
    CampoOrdem("Assessor Pecuário")->SetValue(Q_Entidade->FieldByName("NOME")->Value());
  } else {
    MessageDlg("O Código selecionado não é um assessor valido! ", mtInformation, {mbOK});
    // The refused assessor leaves the order altogether: the stored id goes
    // with the code, or the next reading of the order would bring him back.
    CampoOrdem("Código Assessor")->Clear();
    // With the id cleared here, ComissaoPorValor below receives Null and answers false, so the
    // refused assessor's commission method is not taken over.
    CampoOrdem("ID_ENTIDADE_ACESSOR")->Clear();
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    CampoOrdem("Assessor Pecuário")->Clear();
  }
  // The flag is settled from the id now in the order before the commission field and the items are
  // refreshed for the new assessor.
  digita_comissao = ComissaoPorValor(CampoOrdem("ID_ENTIDADE_ACESSOR")->Value());
  DigitaValorComissao();
  AtualizaComissaoItens();
}

void TF_OrdemCompraDetalhe::SpeedButton12Click(TObject*) {
  // The focus goes to the edit before the search, so its enter handler can note the old assessor
  // before the code is replaced.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant escolhido =
      Pesquisa(kSqlPesquisaAssessor,
               {{"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName("Assessor")->Value()}});
  if (escolhido.IsNull()) return;
  EditaOrdem();
  CampoOrdem("Código Assessor")->SetValue(escolhido);
  // A value set by code does not fire the edit's exit, so the handler is called here and the
  // chosen code goes through the same checks as a typed one.
  DBEdit1Exit(DBEdit1);
}

// ---- the rancher -----------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit2Exit(TObject*) {
  // Stores the rancher's ids, then checks the entity, and then refreshes what depends on him: the
  // social-security text, the funrural box, the third-party warehouse and the slaughter
  // responsible.
  EditaOrdem();
  TField* codigo = CampoOrdem("Código Pecuarista");
  if (codigo->IsNull()) {
    // An emptied rancher leaves the order: the stored id goes with the code.
    CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Clear();
    CampoOrdem("ID_PECUARISTA")->Clear();
  } else {
    AtivaEntidade(codigo->Value());
    const Variant entidade = Q_Entidade->FieldByName("ID_ENTIDADE")->Value();
    // Both id fields receive the same entity. The owner's id serves the property and warehouse
    // checks, the other one the default slaughter responsible, so they have to change together.
    CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->SetValue(entidade);
    CampoOrdem("ID_PECUARISTA")->SetValue(entidade);
    VerificaCartaoAssinatura();
  }
  if (ZeroOuNulo(codigo->Value())) {
    CampoOrdem("Pecuarista")->SetAsString("");
    // The panel is brought up to date even without a rancher, because whether it shows depends on
    // the slaughter type and not on him.
    AtivaResponsavelAbate(CampoOrdem("TIPO_ABATE")->AsString());
    return;
  }
  const Variant entidade = CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value();
  if (EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, DBEdit2);
  // The name is written only for an entity registered as a rancher; otherwise it is emptied and
  // the focus goes back, and the steps below still run for the entity found.
  if (TemRelacionamento(entidade, Q_Tipo_Entidade->FieldByName("Proprietario")->Value())) {
    CampoOrdem("Pecuarista")->SetValue(Q_Entidade->FieldByName("NOME")->Value());
  } else {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    CampoOrdem("Pecuarista")->Clear();
  }

  auto pecuarista = DadosPecuarista(entidade);
  if (!pecuarista->IsEmpty()) {
    // "I" and "S" have their texts; any other class, a null one included, reads "Não Informado".
    const std::string previdencia = pecuarista->FieldByName("PREVIDENCIA_CONTRIBUICAO")->AsString();
    CampoOrdem("PREVIDENCIA")
        ->SetAsString(previdencia == "I"   ? "Contribuinte Individual"
                      : previdencia == "S" ? "Segurado Especial"
                                           : "Não Informado");
    // A rancher who does not set funrural apart has the box hidden and the order's mark set to 0,
    // so that a mark left by the previous rancher cannot stay on unseen.
    if (ValorOuZero(pecuarista->FieldByName("DESTACA_FUNRURAL")->Value()) != 1) {
      DBCheckBox4->SetVisible(false);
      CampoOrdem("Funrural")->SetAsFloat(0);
    } else {
      DBCheckBox4->SetVisible(true);
      // The clerk's choice stays while the order keeps its rancher.
      if (MainTable->State() == dsInsert || codigo->Value() != codigo->OldValue())
        CampoOrdem("Funrural")
            ->SetAsFloat(pecuarista->FieldByName("TIPO_PESSOA")->AsString() != "F" ? 1 : 0);
    }
  }

  // Comes after the name has been filled, since the message quotes both the code and the name.
  if (!validarOCTerceiro())
    Recusa(
        "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
        "Pecuarista " +
            codigo->AsString() + " - " + CampoOrdem("Pecuarista")->AsString(),
        mtWarning, DBEdit2);
  // Comes last because the default responsible is copied from the rancher's code and id set above.
  AtivaResponsavelAbate(CampoOrdem("TIPO_ABATE")->AsString());
}

Variant TF_OrdemCompraDetalhe::PesquisaPecuarista() {
  return Pesquisa(kSqlPesquisaPecuarista,
                  {{"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName("Proprietario")->Value()}});
}

// Lists the properties of the given owner only, so the rancher has to be in the order first; with
// a null owner the search finds nothing.
Variant TF_OrdemCompraDetalhe::PesquisaPropriedade(const Variant& Proprietario) {
  return Pesquisa(kSqlPesquisaPropriedade, {{"ID_ENTIDADE", Proprietario}});
}

void TF_OrdemCompraDetalhe::SpeedButton9Click(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant escolhido = PesquisaPecuarista();
  if (escolhido.IsNull()) return;
  // The order is put in edit after the choice and not before the search, so a search given up
  // leaves it as it was.
  EditaOrdem();
  CampoOrdem("Código Pecuarista")->SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

// The check for an order being opened: it tells of a rancher no longer valid, but it clears no
// code and leaves the funrural mark alone, unlike DBEdit2Exit.
void TF_OrdemCompraDetalhe::VerificaPecuaristaNaAbertura() {
  const Variant codigo = CampoOrdem("Código Pecuarista")->Value();
  if (ZeroOuNulo(codigo)) return;
  const Variant entidade = CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value();
  if (TemRelacionamento(entidade, Q_Tipo_Entidade->FieldByName("Proprietario")->Value())) {
    // The name as the registry holds it now.
    AtivaEntidade(codigo);
    const Variant nome = Q_Entidade->FieldByName("NOME")->Value();
    // The name is written only when the order is already in edit and the registry's differs, so
    // looking at an order does not change it.
    if (EmEdicao() && nome != CampoOrdem("Pecuarista")->Value())
      CampoOrdem("Pecuarista")->SetValue(nome);
  } else {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
  }
  auto pecuarista = DadosPecuarista(entidade);
  // Sets only whether the box is seen, by the same rule as on leaving the rancher; no row for him
  // hides it too.
  DBCheckBox4->SetVisible(!pecuarista->IsEmpty() &&
                          ValorOuZero(pecuarista->FieldByName("DESTACA_FUNRURAL")->Value()) == 1);
}

// ---- the slaughter responsible -------------------------------------------------

void TF_OrdemCompraDetalhe::AtivaResponsavelAbate(const std::string& TipoAbate) {
  // Any type but "T" has no separate responsible: the panel goes and the three fields are emptied
  // together, so that no id stays without its code and name.
  if (TipoAbate != "T") {
    PNL_ResponsavelAbate->SetVisible(false);
    for (const char* campo :
         {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
      if (!CampoOrdem(campo)->IsNull()) {
        // The order is put in edit only when there is something to clear, so an order without a
        // responsible can be looked at without being opened for change.
        EditaOrdem();
        CampoOrdem(campo)->Clear();
      }
    return;
  }
  PNL_ResponsavelAbate->SetVisible(true);
  // With the edit disabled the panel is only shown, and the order is neither put in edit nor given
  // a default.
  if (!DBEDT_ResponsavelAbate->Enabled()) return;
  EditaOrdem();
  const Variant pecuarista = CampoOrdem("Código Pecuarista")->Value();
  // The rancher is only the default: a responsible already in the order stays, even when the
  // rancher changes.
  if (CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->IsNull() && !pecuarista.IsNull()) {
    CampoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE")->SetValue(CampoOrdem("ID_PECUARISTA")->Value());
    CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->SetValue(pecuarista);
    CampoOrdem("RESPONSAVEL_ABATE")
        ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", pecuarista));
  }
}

// ---- the rural property --------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit3Enter(TObject*) { GuardaEntradaUF = DBEdit3->Text(); }

// Checks the typed property and fills its description, town and distances before re-pricing the
// items. PreenchePropriedade must come before AtualizaPautaItens, which takes the guide price by
// the state just written in the order.
void TF_OrdemCompraDetalhe::DBEdit3Exit(TObject*) {
  EditaOrdem();
  const Variant propriedade = CampoOrdem("ID_PROPRIEDADE_RURAL")->Value();
  // No property: the description, town, state and distances are emptied so that none of the
  // previous one's remain.
  if (ZeroOuNulo(propriedade)) {
    for (const char* campo : {"Propriedade Rural", "Cidade", "UF"})
      CampoOrdem(campo)->SetAsString("");
    for (const char* campo : {"Distância Asfalto", "Distância Terra", "Distância Total"})
      CampoOrdem(campo)->Clear();
  } else {
    // A property of another rancher, or a blocked one, keeps its id without
    // its description, town or distances: the message and the focus tell.
    if (!ValidaPropriedade(propriedade, CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value()) ||
        PropriedadeBloqueada(propriedade)) {
      if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
      // Leaving here also skips the prices and the distances, which would otherwise be worked out
      // for a refused property.
      return;
    }
    CampoOrdem("Propriedade Rural")
        ->SetValue(BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO",
                                   "ID_PROPRIEDADE_RURAL", propriedade));
    // Despite its name this keeps the text of the property's edit, not a state. It is compared
    // with GuardaEntradaUF, the text on entering, to tell whether the property changed.
    GuardaSaidaUF = DBEdit3->Text();
    PreenchePropriedade(propriedade);
    // Opened again with the new id, so that what is read from this query follows the property just
    // accepted.
    Q_PropriedadeRural->Close();
    Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
    Q_PropriedadeRural->Open();
  }
  AtualizaPautaItens();
  AtualizaDistancias();
}

void TF_OrdemCompraDetalhe::PreenchePropriedade(const Variant& Propriedade) {
  auto local = AbreQuery(kSqlLocalPropriedade, {{"ID_PROPRIEDADE_RURAL", Propriedade}});
  // The town is joined through the postcode, so a property whose postcode is not registered gives
  // no row and the order's fields stay untouched.
  if (local->IsEmpty()) return;
  auto valor = [&local](const char* coluna) { return local->FieldByName(coluna)->Value(); };
  CampoOrdem("Cidade")->SetValue(valor("CIDADE"));
  CampoOrdem("NUMERO_CAR")->SetValue(valor("NUMERO_CAR"));
  CampoOrdem("Distância Asfalto")->SetValue(valor("DISTANCIA_ASFALTO"));
  CampoOrdem("Distância Terra")->SetValue(valor("DISTANCIA_TERRA"));
  CampoOrdem("UF")->SetValue(valor("UF"));
  // A missing stretch counts as 0: 12 of asphalt and no dirt distance give a total of 12.
  CampoOrdem("Distância Total")
      ->SetAsFloat(ValorOuZero(valor("DISTANCIA_ASFALTO")) + ValorOuZero(valor("DISTANCIA_TERRA")));
  CampoOrdem("LATITUDE")->SetValue(valor("LATITUDE"));
  CampoOrdem("LONGITUDE")->SetValue(valor("LONGITUDE"));
}

// A new property re-prices every item at the guide price of its state, each
// item written at once.
void TF_OrdemCompraDetalhe::AtualizaPautaItens() {
  // Equal texts mean that the property was not changed, for instance when the clerk only passed
  // through the edit, and the prices stay. With no items there is nothing to price.
  if (GuardaEntradaUF == GuardaSaidaUF || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
  TQuery* itens = Q_Item_Ordem_Compra_Gado;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    Q_AtualizaPauta->Close();
    Q_AtualizaPauta->ParamByName("UF").SetValue(CampoOrdem("UF")->Value());
    Q_AtualizaPauta->ParamByName("ID_ESPECIE_GADO").SetValue(itens->FieldByName("Código")->Value());
    Q_AtualizaPauta->Open();
    // No guide price for the state and species gives 0, and that 0 is written, so an item does not
    // keep the price of the previous state.
    const double pauta = Q_AtualizaPauta->IsEmpty()
                             ? 0
                             : ValorOuZero(Q_AtualizaPauta->FieldByName("VALOR")->Value());
    ExecutaSQL(kSqlGravaPautaItem, {{"VALOR_PAUTA", Variant(pauta)},
                                    {"ID_ITEM_ORDEM_COMPRA_GADO",
                                     itens->FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")->Value()}});
  }
  // Called once, after the loop, when all the items have been written, so the screen shows the
  // stored prices and the walk through the items is not disturbed.
  AtivaQuery();
}

// The package's distances from the production line's plant replace the
// property's own.
void TF_OrdemCompraDetalhe::AtualizaDistancias() {
  // Called after the property has been treated; outside edit the order's distances are left as
  // they are.
  if (!EmEdicao()) return;
  Q_RetornaKM->Close();
  // The company comes from the list's Q_Empresa, so the distance is measured for that company and
  // not from a field of the order.
  Q_RetornaKM->ParamByName("CODIGO_EMPRESA")
      .SetValue(Lista()->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  Q_RetornaKM->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(CampoOrdem("ID_PROPRIEDADE_RURAL")->Value());
  Q_RetornaKM->Open();
  const Variant asfalto = Q_RetornaKM->FieldByName("DISTANCIA_ASFALTO")->Value();
  const Variant terra = Q_RetornaKM->FieldByName("DISTANCIA_TERRA")->Value();
  // Written even when the package gives Null, which then replaces the property's own distance.
  // With 80 and 15.5 the total is 95.5; with two nulls it is 0.
  CampoOrdem("Distância Asfalto")->SetValue(asfalto);
  CampoOrdem("Distância Terra")->SetValue(terra);
  CampoOrdem("Distância Total")->SetAsFloat(ValorOuZero(asfalto) + ValorOuZero(terra));
}

void TF_OrdemCompraDetalhe::SpeedButton10Click(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  // Cleared after the focus has gone to the edit, whose enter handler would fill the first one
  // again. DBEdit3Exit then sets the second to the text chosen: "" against "120" differs, so a
  // property picked by the search re-prices the items even when it is the same one.
  GuardaEntradaUF.clear();
  GuardaSaidaUF.clear();
  const Variant escolhida = PesquisaPropriedade(CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value());
  if (escolhida.IsNull()) return;
  EditaOrdem();
  CampoOrdem("ID_PROPRIEDADE_RURAL")->SetValue(escolhida);
  // Sends the chosen property through the ownership and block checks too, though the search lists
  // only the rancher's properties without a block.
  DBEdit3Exit(DBEdit3);
}

// ---- currency and carrier --------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit4Exit(TObject*) {
  // Nothing to write on an order that is only looked at.
  if (!EmEdicao()) return;
  // Only the description is written and the code stays as typed: an unknown currency shows itself
  // by an empty description, with no message.
  auto q = AbreQuery(kSqlDescricaoMoeda, {{"CODIGO_INDICE", CampoOrdem("Código Moeda")->Value()}});
  CampoOrdem("Descrição Moeda")
      ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("DESCRICAO")->Value());
}

void TF_OrdemCompraDetalhe::b_moedaClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant escolhida = Pesquisa(kSqlPesquisaMoeda);
  if (escolhida.IsNull()) return;
  EditaOrdem();
  CampoOrdem("Código Moeda")->SetValue(escolhida);
  // Fills the description for the chosen currency, as leaving the edit would.
  DBEdit4Exit(DBEdit4);
}

void TF_OrdemCompraDetalhe::DBEdit6Exit(TObject*) {
  // Passing through the edit of an order that is only being looked at must not write to it, as
  // with the currency; b_transportadoraClick puts the order in edit before it calls this.
  if (!EmEdicao()) return;
  CampoOrdem("Razão Social Transportadora")
      ->SetValue(BuscaValorCampo("VORTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                 "SEQUENCIAL_TRANSPORTADORA",
                                 CampoOrdem("Código Transportadora")->Value()));
}

void TF_OrdemCompraDetalhe::b_transportadoraClick(TObject*) {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  const Variant escolhida = Pesquisa(kSqlPesquisaTransportadora);
  if (escolhida.IsNull()) return;
  EditaOrdem();
  CampoOrdem("Código Transportadora")->SetValue(escolhida);
  // The name is looked up again from the code, so a carrier chosen or typed is filled by the same
  // single path.
  DBEdit6Exit(DBEdit6);
}

}  // namespace vorta
