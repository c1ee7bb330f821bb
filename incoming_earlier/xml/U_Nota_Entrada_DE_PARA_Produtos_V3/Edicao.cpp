// The rules of the item fields: what a target material fills in, the unit
// and factor arithmetic, and the checks of the target CFOP and tax
// situations with the rate columns they open or close. The mapping and the
// clerk's typing write the fields through the same rules.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlAplicacaoDireta = R"sql(
SELECT APLICACAO_DIRETA FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// Only the presence of a row matters here: it proves that the unit is registered for the material.
// The factor used in the arithmetic comes from FatorConversaoXML.
constexpr const char* kSqlConversaoUnidade = R"sql(
SELECT FATOR_CONVERSAO
  FROM VORTA_MAT.CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO
)sql";

// When several suppliers share one CGC, the order makes the lowest code the one taken.
constexpr const char* kSqlFornecedorPorCGC = R"sql(
SELECT CODIGO_FORNECEDOR FROM VORTA_MAT.FORNECEDOR WHERE CGC = :CGC ORDER BY CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlCfopDaRegra = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO
   AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

// Without a rule, the entry CFOPs inside the state when the supplier is in
// the company's state, else those from another state.
constexpr const char* kSqlCfopPadrao = R"sql(
SELECT N.CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E'
   AND N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.TIPO_NATUREZA =
       CASE WHEN (SELECT MAX(F.UF) FROM VORTA_MAT.FORNECEDOR F
                   WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) =
                 (SELECT MAX(E.UF) FROM VORTA_FIS.EMPRESA E
                   WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)
            THEN 'DE' ELSE 'FE' END
)sql";

// Type 1 is read as taxed. Unlike the IPI and PIS/Cofins tables below, this one is not narrowed to
// entry operations.
constexpr const char* kSqlSituacaoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

constexpr const char* kSqlSituacaoIpi = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'E'
   AND CODIGO_SITUACAO_IPI = :CODIGO
)sql";

// One situation code serves both PIS and Cofins, so a single row brings the default rates of the
// two taxes.
constexpr const char* kSqlSituacaoPisCofins = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO,
       ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
   AND CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

[[noreturn]] void RecusaCaixa(const std::string& Texto, const std::string& Titulo) {
  Application().MessageBox(Texto, Titulo, MB_ICONINFORMATION);
  Abort();
}

}  // namespace

// A new line starts with zero rates instead of nulls.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataNewRecord(TDataSet& DataSet) {
  for (const char* c :
       {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    DataSet.FieldByName(c)->SetValue(Variant(0.0));
}

// The way in for values from the mapping and from typing: store, check, put back on refusal, store
// again, then run the field's follow-up. Material, remittance note and unit are checked each time;
// the CFOP and the tax situations only while Confere is on. A refusal reaches the caller as an
// exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::EscreveCampo(const std::string& Campo,
                                                       const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  TField* f = r->FieldByName(Campo);
  // Kept as a Variant so that a field that was null becomes null again, not an empty text.
  const Variant antes = f->Value();
  // A validation reads the field: it holds the new value while the check
  // runs, the old one again when the check refuses it.
  f->SetAsString(Valor);
  try {
    if (Campo == "ProdutoPara") {
      if (!Trim(Valor).empty()) RxMemoryDataProdutoParaValidate(Valor);
    } else if (Campo == "NotaRemessa") {
      RxMemoryDataNotaRemessaValidate(Valor);
    } else if (Campo == "UnidadeMaterial") {
      RxMemoryDataUnidadeMaterialValidate(Valor);
    } else if (Confere && Campo == "CfopPara") {
      RxMemoryDataCfopParaValidate(Valor);
    } else if (Confere && Campo == "IcmsPara") {
      RxMemoryDataIcmsParaValidate(Valor);
    } else if (Confere && Campo == "IpiPara") {
      RxMemoryDataIpiParaValidate(Valor);
    } else if (Confere && Campo == "CofinsPara") {
      RxMemoryDataCofinsParaValidate(Valor);
    }
  } catch (...) {
    // The row may have been posted in the meantime, and a field can only be restored while the row
    // is being edited.
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(Campo)->SetValue(antes);
    throw;
  }
  // A check may have posted the row or touched the field, so editing is resumed and the value
  // written again before the follow-up reads it.
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName(Campo)->SetAsString(Valor);
  // The follow-ups run after the value is in place because they read the field themselves. They do
  // not depend on Confere here, although the IPI one tests it on its own. CfopPara has no
  // follow-up.
  if (Campo == "ProdutoPara")
    rxmDataProdutoChange();
  else if (Campo == "FatorConversao")
    RxMemoryDataFatorConversaoChange();
  else if (Campo == "IcmsPara")
    RxMemoryDataIcmsParaChange();
  else if (Campo == "IpiPara")
    RxMemoryDataIpiParaChange();
  else if (Campo == "CofinsPara")
    RxMemoryDataCofinsParaChange();
}

// Only sets the direct application flag; an unknown material gets 0 and is refused later by
// PreencheMaterial. Text that is not a number raises an exception here, which makes EscreveCampo
// restore the previous code.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataProdutoParaValidate(
    const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  auto q = AbreQuery(kSqlAplicacaoDireta, {{"CODIGO_MATERIAL", Variant(StrToFloat(Trim(Valor)))}});
  r->FieldByName("AplicacaoDireta")
      ->SetValue(Variant(q->IsEmpty() ? 0 : q->Fields(0)->AsInteger()));
}

// The document's unit is upper-cased for the material lookup on this path; AtualizaItensMapeados
// looks it up as written.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::rxmDataProdutoChange() { PreencheMaterial(true); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataProdutoParaChange() {
  rxmDataProdutoChange();
}

// Fills the current line from its target material: name, stock unit, received unit, factor,
// warehouse and direct application. A blank code changes nothing. On success the row ends up
// posted, so callers that go on writing must call Edit again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::PreencheMaterial(bool UnidadeMaiuscula) {
  TMemTable* r = RxMemoryData;
  const std::string codigo = Trim(r->FieldByName("ProdutoPara")->AsString());
  if (codigo.empty()) return;
  const std::string unidade = r->FieldByName("UnidadeMedida")->AsString();
  auto m = MaterialMapeamentoXML(StrToFloatDef(codigo, -1),
                                 UnidadeMaiuscula ? UpperCase(unidade) : unidade,
                                 ValorOuZero(Dados->codEmpresa));
  if (m->IsEmpty()) {
    Application().MessageBox("Material não existe ou está bloqueado!", "Material",
                             MB_ICONINFORMATION);
    // An unknown or blocked material is cleared, not aborted, and the row stays in editing.
    // Callers recognise the case by the blank ProdutoPara.
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName("ProdutoPara")->Clear();
    r->FieldByName("DescricaoProdutoPara")->Clear();
    return;
  }
  if (r->State() == dsBrowse) r->Edit();
  const std::string principal = m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  const std::string conversao = m->FieldByName("UNIDADE_CONVERSAO")->AsString();
  r->FieldByName("DescricaoProdutoPara")->SetAsString(m->FieldByName("NOME")->AsString());
  r->FieldByName("UnidadeEstoque")->SetAsString(principal);
  // Goes through EscreveCampo so that the unit is checked against the material's conversions. An
  // unregistered unit aborts here, before the warehouse and the application are set.
  EscreveCampo("UnidadeMaterial", conversao.empty() ? principal : conversao);
  const std::string recebida = r->FieldByName("UnidadeMaterial")->AsString();
  // A first factor from the material's own unit, which stands if the document's unit turns out to
  // have none.
  if (!recebida.empty()) AtualizaFatorConversao(codigo, recebida);
  // The listed orders say how the item is applied and where it enters;
  // without orders the material says it.
  verificaOrdemCompraDireta();
  TOrigemMaterialXML origem{m->FieldByName("APLICACAO_DIRETA")->AsInteger(),
                            ValorOuZero(m->FieldByName("CODIGO_ALMOXARIFADO")->Value())};
  if (!OrdensListadas().empty())
    origem = OrigemPelasOrdensXML(StrToFloatDef(codigo, -1), ValorOuZero(Dados->codEmpresa),
                                  ordemCompraDireta == 1);
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName("CodigoAlmoxarifado")->SetValue(Variant(origem.Almoxarifado));
  r->FieldByName("AplicacaoDireta")->SetValue(Variant(origem.AplicacaoDireta));
  // Posting also triggers the refresh of the distribution group, which must see the new
  // application flag.
  r->Post();
  // The document's unit has the last word on the factor. If it converts at 12, a quantity of 5
  // becomes 60 whatever the first call set; if it has no factor, the first result remains.
  AtualizaFatorConversao(codigo, unidade);
}

// Runs the material rules again over every line that has a target material, then returns to the
// line it started from. Nothing happens when the current line has no stored material.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::AtualizaItensMapeados() {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty() || Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
  // A pending edit is closed first, because the loop moves the cursor and reads the lines' stored
  // values.
  if (r->State() != dsBrowse) r->Post();
  const int atual = r->RecNo();
  for (r->First(); !r->Eof(); r->Next())
    if (!Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) {
      PreencheMaterial(false);
      // PreencheMaterial leaves the row in editing when it clears a missing material; it is posted
      // before the cursor moves on.
      if (r->State() != dsBrowse) r->Post();
      // The application flag is read after the refill, which may have changed it. Without listed
      // orders there are no requisitions to propose a distribution from.
      if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1 && !RxMemoryOrdemCompra->IsEmpty())
        GeraDistribuicaoMaterial(r->FieldByName("ProdutoPara")->AsString());
    }
  r->SetRecNo(atual);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(
    const std::string& Valor) {
  if (!Trim(Valor).empty()) AtualizaItensMapeados();
}

// Reads the material from the line, so ProdutoPara must be stored before the unit is written. The
// material's main unit needs a conversion row too, as the query makes no exception for it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataUnidadeMaterialValidate(
    const std::string& Unidade) {
  auto q =
      AbreQuery(kSqlConversaoUnidade,
                {{"CODIGO_MATERIAL",
                  Variant(StrToFloatDef(RxMemoryData->FieldByName("ProdutoPara")->AsString(), -1))},
                 {"UNIDADE_MEDIDA_CONVERSAO", Variant(Unidade)}});
  if (q->IsEmpty()) RecusaCaixa("Unidade de Medida não cadastrada para este material!", "Atenção");
}

// A unit without a factor leaves the line's factor and quantities as they were. Otherwise the new
// factor is stored and the quantities follow, which posts the row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                                 const std::string& UnidadeDANFE) {
  const Variant fator = FatorConversaoXML(StrToFloatDef(CodigoMaterial, -1), UnidadeDANFE);
  if (fator.IsNull()) return;
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName("FatorConversao")->SetValue(fator);
  RxMemoryDataFatorConversaoChange();
}

// Copies the document's quantity as purchased and multiplies it by the factor, to three decimals:
// quantity 10 with factor 0.3333 gives 3.333. A null factor writes nothing. The row is posted at
// the end, so later writes need Edit again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataFatorConversaoChange() {
  TMemTable* r = RxMemoryData;
  if (r->FieldByName("FatorConversao")->IsNull()) return;
  if (r->State() == dsBrowse) r->Edit();
  const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
  r->FieldByName("QuantidadeConvertida")
      ->SetValue(Variant(Arredonda(3, r->FieldByName("FatorConversao")->AsFloat() * qtde)));
  r->Post();
}

// Gives 0 when no supplier has the issuer's CGC; the CFOP query then finds no state and falls to
// the codes of type 'FE'.
double TF_Nota_Entrada_DE_PARA_Produtos_V3::FornecedorPorCGC() {
  auto q = AbreQuery(kSqlFornecedorPorCGC, {{"CGC", Variant(CNPJEmitente)}});
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

// When the note's rule gives a first digit, the CFOP must be an entry code starting with it: with
// digit "1", code "2102" is refused even if it is registered. Without a digit, the states of
// supplier and company decide. A blank CFOP is accepted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataCfopParaValidate(const std::string& Valor) {
  const double fornecedor = FornecedorPorCGC();
  if (!Confere) return;
  DefineRegraCFOP();
  const std::string digito = DigitoRegraCFOP();
  auto q = !digito.empty()
               ? AbreQuery(kSqlCfopDaRegra, {{"DIGITO", Variant(digito)},
                                             {"CODIGO_NATUREZA_OPERACAO", Variant(Valor)}})
               : AbreQuery(kSqlCfopPadrao, {{"CODIGO_NATUREZA_OPERACAO", Variant(Valor)},
                                            {"CODIGO_FORNECEDOR", Variant(fornecedor)},
                                            {"CODIGO_EMPRESA", Dados->codEmpresa}});
  if (!q->IsEmpty() || Trim(Valor).empty()) return;
  // Reached only for a CFOP the query did not find, and placed before the general message so that
  // the direction check comes first.
  ValidaDirecaoCFOP();
  MessageDlg("CFOP Inválido, ou não cadastrado!", mtWarning, {mbOK});
  Abort();
}

// Blank is accepted; any other code must match a registered one as written, with no padding of
// digits.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataIcmsParaValidate(const std::string& Valor) {
  if (Valor.empty()) return;
  if (AbreQuery(kSqlSituacaoIcms, {{"CODIGO", Variant(Valor)}})->IsEmpty())
    RecusaCaixa("ICMS inválido.", "ICMS");
}

// On an NF-e the rates are the document's; a CT-e's may be typed when its
// situation is taxed, and are zero otherwise.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataIcmsParaChange() {
  TcxGridDBColumn* aliquota = cxGrid1DBBandedTableView1->GetColumnByFieldName("AliquotaIcms");
  if (TipoDocumento == "NFe") {
    aliquota->Options.Editing = false;
    return;
  }
  auto q = AbreQuery(kSqlSituacaoIcms,
                     {{"CODIGO", Variant(RxMemoryData->FieldByName("IcmsPara")->AsString())}});
  // A code that is not registered counts as untaxed here, so the rate is closed and set to zero.
  const bool tributada = !q->IsEmpty() && q->Fields(0)->AsInteger() == 1;
  aliquota->Options.Editing = tributada;
  if (!tributada) RxMemoryData->FieldByName("AliquotaIcms")->SetValue(Variant(0.0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataIpiParaValidate(const std::string& Valor) {
  if (Valor.empty()) return;
  if (AbreQuery(kSqlSituacaoIpi, {{"CODIGO", Variant(Valor)}})->IsEmpty())
    RecusaCaixa("IPI inválido.", "IPI");
}

// Repeats the check, so it also holds when this runs outside EscreveCampo. With Confere off,
// neither the rate nor the column's state changes. Otherwise the rule is the ICMS one: closed on
// an NF-e, else open only for a taxed situation.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataIpiParaChange() {
  if (!Confere) return;
  const std::string valor = RxMemoryData->FieldByName("IpiPara")->AsString();
  RxMemoryDataIpiParaValidate(valor);
  TcxGridDBColumn* aliquota = cxGrid1DBBandedTableView1->GetColumnByFieldName("AliquotaIPI");
  if (TipoDocumento == "NFe") {
    aliquota->Options.Editing = false;
    return;
  }
  auto q = AbreQuery(kSqlSituacaoIpi, {{"CODIGO", Variant(valor)}});
  const bool tributada = !q->IsEmpty() && q->Fields(0)->AsInteger() == 1;
  aliquota->Options.Editing = tributada;
  if (!tributada) RxMemoryData->FieldByName("AliquotaIPI")->SetValue(Variant(0.0));
}

// More than a check: an accepted code also writes the default PIS and Cofins rates and may fill
// their bases. An unknown code is refused before any of these fields is touched.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataCofinsParaValidate(const std::string& Valor) {
  if (Valor.empty()) return;
  auto q = AbreQuery(kSqlSituacaoPisCofins, {{"CODIGO", Variant(Valor)}});
  if (q->IsEmpty()) RecusaCaixa("PIS/Cofins inválido.", "");
  // The situation's default rates: the non-cumulative one, else the
  // cumulative, else none for a taxed situation and zero for the others.
  const bool tributada = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
  TMemTable* r = RxMemoryData;
  // With no non-cumulative rate and a cumulative one of 0.65, the line gets 0.65. With both null,
  // a taxed situation keeps the rate it had and any other gets 0.
  auto padrao = [&](const char* naoCumulativo, const char* cumulativo, const char* aliquota,
                    const char* base) {
    Variant taxa = q->FieldByName(naoCumulativo)->Value();
    if (taxa.IsNull()) taxa = q->FieldByName(cumulativo)->Value();
    if (taxa.IsNull() && !tributada) taxa = Variant(0.0);
    if (taxa.IsNull()) return;
    r->FieldByName(aliquota)->SetValue(taxa);
    // Only an empty or zero base is filled, and only for a positive rate: rate 1.65, base 0 and
    // net value 200.00 give base 200.00, while a base of 180.00 from the document stays.
    if (ValorOuZero(r->FieldByName(base)->Value()) == 0 && taxa.AsFloat() > 0)
      r->FieldByName(base)->SetValue(r->FieldByName("ProdutoValorLiquido")->Value());
  };
  padrao("ALIQ_PIS_NAO_CUMULATIVO", "ALIQ_PIS_CUMULATIVO", "AliquotaPis", "BaseCalculoPIS");
  padrao("ALIQ_COFINS_NAO_CUMULATIVO", "ALIQ_COFINS_CUMULATIVO", "AliquotaCofins",
         "BaseCalculoCofins");
}

// Opens or closes the PIS and Cofins rate columns together, since one situation governs both.
// Outside an NF-e, an untaxed or unknown situation also sets both rates to zero.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataCofinsParaChange() {
  TcxGridDBColumn* pis = cxGrid1DBBandedTableView1->GetColumnByFieldName("AliquotaPis");
  TcxGridDBColumn* cofins = cxGrid1DBBandedTableView1->GetColumnByFieldName("AliquotaCofins");
  bool editavel = false;
  if (TipoDocumento != "NFe") {
    auto q = AbreQuery(kSqlSituacaoPisCofins,
                       {{"CODIGO", Variant(RxMemoryData->FieldByName("CofinsPara")->AsString())}});
    editavel = !q->IsEmpty() && q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
    if (!editavel) {
      RxMemoryData->FieldByName("AliquotaCofins")->SetValue(Variant(0.0));
      RxMemoryData->FieldByName("AliquotaPis")->SetValue(Variant(0.0));
    }
  }
  // Comes last so that the permission opens the columns even on an NF-e or for an untaxed
  // situation; it does not bring back rates set to zero above.
  if (permiteAlterarAliqPISCOFINS) editavel = true;
  pis->Options.Editing = editavel;
  cofins->Options.Editing = editavel;
}

// Accepts a reduction only with ICMS situation 020 or 070, compared as text. Otherwise the value
// is cleared and the focus moved to the situation before Abort, because nothing after Abort runs.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(
    const std::string& Valor) {
  if (Trim(Valor).empty()) return;
  const std::string icms = RxMemoryData->FieldByName("IcmsPara")->AsString();
  if (icms == "020" || icms == "070") return;
  MessageDlg("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!",
             mtError, {mbOK});
  if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
  RxMemoryData->FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO")->Clear();
  cxGrid1DBBandedTableView1->SetFocusedColumn(
      cxGrid1DBBandedTableView1->GetColumnByFieldName("IcmsPara"));
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaRegrasItens() {
  // A material confirmed in the cell refreshes every mapped line first.
  cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara")->Properties.OnValidate =
      [this](TObject*, const std::string& texto) {
        // The condition looks at the typed text, but the lines are refreshed with the codes
        // already stored; the typed one is stored by the next call.
        cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(texto);
        EscreveCampo("ProdutoPara", texto);
        // A material that does not exist has been taken off the line: the
        // typed code is not written back over it.
        if (!Trim(texto).empty() && Trim(RxMemoryData->FieldByName("ProdutoPara")->AsString()).empty())
          Abort();
      };
  RxMemoryData->OnNewRecord = [this](TDataSet& d) { RxMemoryDataNewRecord(d); };
  TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
  // Opens the columns the clerk may type in. The IPI, ICMS, PIS and Cofins rates are left out
  // because the situation rules open and close them line by line.
  for (const char* campo :
       {"UnidadeMedida", "ProdutoPara", "NotaRemessa", "UnidadeMaterial", "QtdeCxPc",
        "FatorConversao", "CodigoAlmoxarifado", "AgruparMaterial", "CfopPara", "IcmsPara",
        "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
        "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IpiPara", "CofinsPara"})
    v->GetColumnByFieldName(campo)->Options.Editing = true;
  // The grid's one "Alíq Red." is the withheld ST's reduction.
  v->GetColumnByFieldName("ALIQUOTA_RED_ICMS_ST_RETIDO")->Properties.OnValidate =
      [this](TObject*, const std::string& texto) {
        cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(texto);
      };
  // What the clerk types goes through the field's rules; the grid stores
  // it afterwards.
  for (const char* campo : {"NotaRemessa", "UnidadeMaterial", "FatorConversao", "CfopPara",
                            "IcmsPara", "IpiPara", "CofinsPara"}) {
    TcxGridDBColumn* c = v->GetColumnByFieldName(campo);
    // Each handler owns a copy of its field name, as it runs long after the loop has ended. A
    // refusal leaves EscreveCampo as an exception and so reaches the grid through this handler.
    c->Properties.OnValidate = [this, campo = std::string(campo)](TObject*,
                                                                  const std::string& texto) {
      EscreveCampo(campo, texto);
    };
  }
}

}  // namespace vorta
