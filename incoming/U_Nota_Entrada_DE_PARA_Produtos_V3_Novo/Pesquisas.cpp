// The searches of the mapping grid's columns, its F3 key and the checks of
// what the clerk types in a row: the entry CFOP, the ICMS reduction, the
// PIS/COFINS situation's default rates and the conversion factor.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// An entry CFOP of the operation's direction (unless the category frees
// the recipient's state from it).
constexpr const char* kSqlCfopDaOperacao = R"sql(
SELECT COUNT(*)
  FROM VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.OPERACAO = 'E'
   AND (N.TIPO_NATUREZA = :TIPO_NATUREZA OR :LIVRE = 1)
)sql";

// An entry CFOP the row's rule allows: one beginning with its digit, or
// any entry CFOP without one.
constexpr const char* kSqlCfopDaRegra = R"sql(
SELECT COUNT(*)
  FROM VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.OPERACAO = 'E'
   AND (:DIGITO IS NULL OR SUBSTR(N.CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO)
)sql";

// The situation's default rates: the non-cumulative one, else the
// cumulative one; a taxed situation without either keeps the row's rates.
constexpr const char* kSqlAliquotasPisCofins = R"sql(
SELECT CASE WHEN NVL(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO) IS NOT NULL
            THEN NVL(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO)
            WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END ALIQ_PIS,
       CASE WHEN NVL(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) IS NOT NULL
            THEN NVL(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO)
            WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END ALIQ_COFINS
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND OPERACAO = 'E'
)sql";

// The factor of one of the material's receiving units.
constexpr const char* kSqlFatorUnidade = R"sql(
SELECT FATOR_CONVERSAO FATOR
  FROM VORTA_MAT.V_CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE)
)sql";

// The kind of taxation of a Para code: whether a rate applies at all.
constexpr const char* kSqlTributacaoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";
constexpr const char* kSqlTributacaoIpi = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'
)sql";
constexpr const char* kSqlTributacaoPisCofins = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND OPERACAO = 'E'
)sql";

// The columns with a search, and its kind.
const std::pair<const char*, int> kPesquisasColunas[] = {
    {"CfopPara", 1},   {"IcmsPara", 2},           {"IpiPara", 3},
    {"CofinsPara", 4}, {"CodigoAlmoxarifado", 5}, {"UnidadeMaterial", 7},
};

bool Mudou(TDataSet& d, const char* campo) {
  TField* f = d.FieldByName(campo);
  const Variant antes = f->OldValue();
  if (f->IsNull()) return !antes.IsNull();
  return antes.IsNull() || antes.AsString() != f->AsString();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaRegraCFOP() {
  if (RxMemoryData->IsEmpty()) return;
  if (TipoDocumentoXML == "NFe") {
    // The supplier's exit CFOP names the entry it becomes: 5 inside the
    // state, 6 from another, 7 from abroad.
    const std::string de =
        FloatToStr(StrToFloatDef(Trim(RxMemoryData->FieldByName("CfopDe")->AsString()), 0));
    const char primeiro = de.empty() ? ' ' : de[0];
    ExisteRegraNFE = primeiro == '5' || primeiro == '6' || primeiro == '7';
    if (ExisteRegraNFE) DigitoRegraCFOPNFE = primeiro - '4';
    return;
  }
  // A carriage's direction goes by the issuer's and the recipient's states.
  ExisteRegraCTE = true;
  if (UF == UfDestinatario)
    DigitoRegraCFOPCTE = CfopLivreDeDirecao() ? 0 : 1;
  else
    DigitoRegraCFOPCTE = UF == "EX" ? 3 : 2;
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaValor(int Tipo) {
  TPesquisaMapeamento c;
  c.Empresa = CodigoEmpresa;
  c.Material = RxMemoryData->IsEmpty()
                   ? -1
                   : TextoParaValor(RxMemoryData->FieldByName("ProdutoPara")->AsString(), -1);
  c.Fornecedor = codigo_fornecedor != 0 ? codigo_fornecedor : codFornec;
  c.DentroDoEstado = UF == UfEmpresa;
  switch (Tipo) {
    case 0:
      ListaOrdensCompra();
      c.ComOrdens = !RxMemoryOrdemCompra->IsEmpty();
      break;
    case 1: {
      // The search offers what the save's direction check accepts.
      MontaRegraCFOP();
      const bool nfe = TipoDocumentoXML == "NFe";
      c.RegraCfop = nfe ? ExisteRegraNFE : ExisteRegraCTE;
      const int digito = nfe ? DigitoRegraCFOPNFE : DigitoRegraCFOPCTE;
      if (digito > 0) c.DigitoCfop = std::to_string(digito);
      break;
    }
    case 8:
    case 9: {
      TMemTable* d = RxMDistribuicaoCusto;
      if (!d->IsEmpty())
        c.Material = TextoParaValor(d->FieldByName("ProdutoPara")->AsString(), c.Material);
      c.ContaContabil =
          d->IsEmpty() ? 0 : ValorOuZero(d->FieldByName("CodigoContaContabil")->Value());
      break;
    }
  }
  return PesquisaMapeamentoXML(Tipo, c);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaPesquisas() {
  // The clerk corrects the mapping in these cells.
  for (const char* campo :
       {"ProdutoPara", "UnidadeMaterial", "FatorConversao", "AgruparMaterial", "CodigoAlmoxarifado",
        "CfopPara", "IcmsPara", "ReducaoIcms", "IpiPara", "CofinsPara", "NotaRemessa"})
    if (TcxGridDBColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(campo))
      c->Options.Editing = true;
  for (auto [campo, tipo] : kPesquisasColunas)
    if (TcxGridDBColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(campo))
      c->Properties.OnButtonClick = [this, campo = std::string(campo)](TObject*, int) {
        PesquisaColuna(campo);
      };
  // What the clerk types in these cells is checked as it is typed.
  for (auto [campo, rotina] :
       {std::pair{"CfopPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CfopParaDigitado},
        {"ReducaoIcms", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ReducaoIcmsDigitada},
        {"CofinsPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CofinsParaDigitado},
        {"FatorConversao", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FatorConversaoDigitado},
        {"ProdutoPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ProdutoParaDigitado}}) {
    TcxGridDBColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
    c->Properties.OnChange = [this, rotina = rotina](TObject*) { (this->*rotina)(); };
  }
  for (const char* campo : {"IcmsPara", "IpiPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Properties.OnChange =
        [this, campo](TObject*) { AjustaAliquotas(campo); };
  // A tax situation is refused as its cell is left, and the cell keeps the
  // code it had.
  for (const char* campo : {"IcmsPara", "IpiPara", "CofinsPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Properties.OnValidate =
        [this, campo](TObject*, const std::string& texto) { SituacaoParaValidate(campo, texto); };
  TcxGridDBColumn* unidade = cxGrid1DBBandedTableView1->GetColumnByFieldName("UnidadeMaterial");
  unidade->Properties.OnValidate = [this](TObject*, const std::string& texto) {
    RxMemoryDataUnidadeMaterialValidate(texto);
  };
  unidade->Properties.OnChange = [this](TObject*) {
    AtualizaFatorConversao(RxMemoryData->FieldByName("ProdutoPara")->AsString(),
                           RxMemoryData->FieldByName("UnidadeMaterial")->AsString());
  };
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGrid1DBBandedTableView1EditKeyDown(s, k, sh);
  };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaColuna(const std::string& Campo) {
  if (RxMemoryData->IsEmpty()) return;
  for (auto [campo, tipo] : kPesquisasColunas) {
    if (Campo != campo) continue;
    // The rules decide the tax codes while automatic incoming tax is in
    // force.
    if (tipo <= 4 && vImpostoEntradaAutomatico) return;
    const std::string escolha = PesquisaValor(tipo);
    if (escolha.empty()) return;
    TMemTable* r = RxMemoryData;
    r->Edit();
    r->FieldByName(Campo)->SetAsString(escolha);
    if (Campo == "UnidadeMaterial")
      AtualizaFatorConversao(r->FieldByName("ProdutoPara")->AsString(), escolha);
    // A code picked takes the situation's default rates as a typed one does.
    if (Campo == "CofinsPara")
      CofinsParaDigitado();
    else if (Campo == "IcmsPara" || Campo == "IpiPara")
      AjustaAliquotas(Campo);
    if (r->State() != dsBrowse) r->Post();
    return;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1EditKeyDown(TObject*,
                                                                                    Word& Key,
                                                                                    TShiftState) {
  if (Key != 114 || TipoDocumentoXML != "NFe" || vImpostoEntradaAutomatico) return;
  TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->FocusedColumn();
  if (coluna && coluna->Properties.OnButtonClick) coluna->Properties.OnButtonClick(coluna, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CfopParaDigitado() {
  TMemTable* d = RxMemoryData;
  const std::string cfop = Trim(d->FieldByName("CfopPara")->AsString());
  if (cfop.empty()) return;
  MontaRegraCFOP();
  const bool nfe = TipoDocumentoXML == "NFe";
  const int digito = nfe ? DigitoRegraCFOPNFE : DigitoRegraCFOPCTE;
  auto q = (nfe ? ExisteRegraNFE : ExisteRegraCTE)
               ? AbreQuery(kSqlCfopDaRegra,
                           {{"CODIGO_NATUREZA_OPERACAO", Variant(cfop)},
                            {"DIGITO", digito > 0 ? Variant(std::to_string(digito)) : Variant()}})
               : AbreQuery(kSqlCfopDaOperacao,
                           {{"CODIGO_NATUREZA_OPERACAO", Variant(cfop)},
                            {"TIPO_NATUREZA", Variant(UF == UfEmpresa ? "DE" : "FE")},
                            {"LIVRE", Variant(CfopLivreDeDirecao() ? 1 : 0)}});
  if (q->Fields(0)->AsInteger() > 0) return;
  // The direction's own message says more than the generic one.
  ValidaCfopOperacao(d->FieldByName("CfopDe")->AsString(), cfop);
  throw Exception("CFOP Inválido, ou não cadastrado!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ReducaoIcmsDigitada() {
  TField* reducao = RxMemoryData->FieldByName("ReducaoIcms");
  if (reducao->IsNull()) return;
  const std::string icms = Trim(RxMemoryData->FieldByName("IcmsPara")->AsString());
  std::string mensagem;
  if (icms.empty())
    mensagem = "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!";
  else if (icms != "020" && icms != "070")
    mensagem = "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  if (mensagem.empty()) return;
  reducao->Clear();
  if (ImportacaoSilenciosa) throw Exception(mensagem);
  ::vorta::Recusa(mensagem, mtError);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(
    const std::string& Unidade) {
  const std::string material = Trim(RxMemoryData->FieldByName("ProdutoPara")->AsString());
  if (Trim(Unidade).empty() || material.empty()) return;
  if (AbreQuery(kSqlFatorUnidade, {{"CODIGO_MATERIAL", Variant(TextoParaValor(material, -1))},
                                   {"UNIDADE", Variant(Trim(Unidade))}})
          ->IsEmpty())
    throw Exception("Unidade de Medida não cadastrada para este material!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(
    const std::string& CodigoMaterial, const std::string& UnidadeDANFE) {
  if (Trim(CodigoMaterial).empty() || Trim(UnidadeDANFE).empty()) return;
  auto q =
      AbreQuery(kSqlFatorUnidade, {{"CODIGO_MATERIAL", Variant(TextoParaValor(CodigoMaterial, -1))},
                                   {"UNIDADE", Variant(Trim(UnidadeDANFE))}});
  if (q->IsEmpty()) return;
  // The factor's own rule sets the purchase and stock quantities.
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName("FatorConversao")->SetValue(q->Fields(0)->Value());
  ConfereCamposLinha(*r);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AjustaAliquotas(const std::string& Campo,
                                                               bool ZeraSemTributacao) {
  TMemTable* r = RxMemoryData;
  const bool cofins = Campo == "CofinsPara";
  const std::vector<std::string> aliquotas =
      cofins                ? std::vector<std::string>{"AliquotaPis", "AliquotaCofins"}
      : Campo == "IcmsPara" ? std::vector<std::string>{"AliquotaIcms"}
                            : std::vector<std::string>{"AliquotaIPI"};
  // An NF-e brings its own rates; a CT-e's rate applies only to a taxed
  // situation, and is zero otherwise.
  bool editavel = false;
  if (TipoDocumentoXML == "CTe") {
    const char* sql = cofins                ? kSqlTributacaoPisCofins
                      : Campo == "IcmsPara" ? kSqlTributacaoIcms
                                            : kSqlTributacaoIpi;
    auto q = AbreQuery(sql, {{"CODIGO", r->FieldByName(Campo)->Value()}});
    editavel = !q->IsEmpty() && q->Fields(0)->AsString() == "1";
    if (!editavel && ZeraSemTributacao) {
      if (r->State() == dsBrowse) r->Edit();
      for (const std::string& a : aliquotas) r->FieldByName(a)->SetValue(Variant(0.0));
    }
  }
  if (cofins && permiteAlterarAliqPISCOFINS) editavel = true;
  for (const std::string& a : aliquotas) {
    TcxGridDBColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(a);
    c->Options.Editing = editavel;
    c->Properties.ReadOnly = !editavel;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CofinsParaDigitado() {
  AjustaAliquotas("CofinsPara");
  TMemTable* d = RxMemoryData;
  if (Trim(d->FieldByName("CofinsPara")->AsString()).empty()) return;
  auto q = AbreQuery(kSqlAliquotasPisCofins, {{"CODIGO", d->FieldByName("CofinsPara")->Value()}});
  if (q->IsEmpty()) return;  // the post refuses the unknown code
  const double liquido = d->FieldByName("ProdutoValorLiquido")->AsFloat();
  for (auto [aliquota, campoAliquota, campoBase] :
       {std::tuple{"ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS"},
        {"ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins"}}) {
    TField* a = q->FieldByName(aliquota);
    if (a->IsNull()) continue;
    d->FieldByName(campoAliquota)->SetValue(a->Value());
    if (d->FieldByName(campoBase)->AsFloat() == 0 && a->AsFloat() > 0)
      d->FieldByName(campoBase)->SetValue(Variant(liquido));
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ProdutoParaDigitado() {
  // The row is stored at once, so that its name, units, factor, warehouse
  // and direct application arrive before the clerk types the unit or the
  // warehouse he wants instead, and a code refused is told now.
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse || Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FatorConversaoDigitado() {
  // The quantities follow the typed factor at once, and the row is stored,
  // so that the clerk checks the conversion before he leaves the line.
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse || Trim(r->FieldByName("FatorConversao")->AsString()).empty()) return;
  ConfereCamposLinha(*r);
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfereCamposLinha(TDataSet& d) {
  if (Mudou(d, "FatorConversao") && !d.FieldByName("FatorConversao")->IsNull()) {
    const double qtde = d.FieldByName("ProdutoQtde")->AsFloat();
    d.FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
    d.FieldByName("QuantidadeConvertida")
        ->SetValue(Variant(Arredonda(3, d.FieldByName("FatorConversao")->AsFloat() * qtde)));
  }
}

}  // namespace vorta
