// What the clerk corrects on the mapped lines: the column searches, the
// checks of every PARA code as it is written (by the clerk or by the
// mapping), the rate columns a situation unlocks and the CFOP direction.
#include "frame/RotinasBD.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlUFFornecedorV2 = R"sql(
SELECT UF FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlUFEmpresaLinhaV2 = R"sql(
SELECT UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The entry CFOPs a rule allows: those beginning with its digit.
constexpr const char* kSqlCfopDaRegraV2 = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO
   AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

// Without a rule: the entry CFOPs of the supplier's direction.
constexpr const char* kSqlCfopDaDirecaoV2 = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND TIPO_NATUREZA = :TIPO_NATUREZA
   AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

constexpr const char* kSqlUFCidadeV2 = R"sql(
SELECT UF FROM VORTA_FIN.CIDADE WHERE ID_CIDADE = :CIDADE
)sql";

constexpr const char* kSqlUFCidadeCodigoV2 = R"sql(
SELECT UF FROM VORTA_FIN.CIDADE WHERE CODIGO = :CIDADE
)sql";

constexpr const char* kSqlSituacaoIcmsV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

constexpr const char* kSqlSituacaoIpiV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO
   AND OPERACAO = 'E'
)sql";

constexpr const char* kSqlSituacaoPisCofinsV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND OPERACAO = 'E'
)sql";

constexpr const char* kSqlAplicacaoDiretaV2 = R"sql(
SELECT NVL(APLICACAO_DIRETA, 0) FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// A listed order of the supplier bought through a direct-application
// request (type 2) for the material.
constexpr const char* kSqlRequisicaoDiretaV2 = R"sql(
SELECT COUNT(*)
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.SOLICITACAO_COMPRA S
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO
   AND S.ANO_PROCESSO = O.ANO_PROCESSO
   AND S.TIPO = 2
   AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

struct SituacaoV2 {
  const char* campo;
  const char* sql;
  const char* mensagem;
  const char* titulo;
  std::vector<const char*> aliquotas;
};

const SituacaoV2 kSituacoesV2[] = {
    {"IcmsPara", kSqlSituacaoIcmsV2, "ICMS inválido.", "ICMS", {"AliquotaIcms"}},
    {"IpiPara", kSqlSituacaoIpiV2, "IPI inválido.", "IPI", {"AliquotaIPI"}},
    {"CofinsPara",
     kSqlSituacaoPisCofinsV2,
     "PIS/Cofins inválido.",
     "PIS/COFINS",
     {"AliquotaPis", "AliquotaCofins"}},
};

const SituacaoV2& Situacao(const std::string& campo) {
  for (const SituacaoV2& s : kSituacoesV2)
    if (campo == s.campo) return s;
  throw Exception("Coluna sem situação tributária: " + campo);
}

// The first character of a CFOP read as a number ("05102" reads 5102).
char PrimeiroDigito(const std::string& cfop) {
  const std::string t = IntToStr(static_cast<int64_t>(StrToFloatDef(Trim(cfop), 0)));
  return t.empty() ? '0' : t[0];
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2::Para(const std::string& Mensagem,
                                               const std::string& Titulo, TWinControl* Foco) {
  Application().MessageBox(Mensagem, Titulo, MB_OK | MB_ICONINFORMATION);
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::AvisoEPara(const std::string& Mensagem) {
  MessageDlg(Mensagem, mtWarning, {mbOK});
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::PoeCodigoPara(const std::string& Campo,
                                                        const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  if (Campo == "CfopPara")
    RxMemoryDataCfopParaValidate(Valor);
  else
    SituacaoParaValidate(Campo, Valor);
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  if (Valor.empty())
    r->FieldByName(Campo)->Clear();
  else
    r->FieldByName(Campo)->SetAsString(Valor);
  if (Campo != "CfopPara") SituacaoParaChange(Campo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::defineRegraCfop() {
  if (TipoDocumento == "NFe") {
    const char d = PrimeiroDigito(RxMemoryData->FieldByName("CfopDe")->AsString());
    ExisteRegraNFE = d == '5' || d == '6' || d == '7';
    SQLRegraCFOPNFE = !ExisteRegraNFE ? "" : d == '5' ? "1" : d == '6' ? "2" : "3";
    return;
  }
  const std::string origem = buscaUFOrigem(StrToFloatDef(cMunicipioOrigem, 0));
  const std::string destino = buscaUFDestino(StrToFloatDef(cMunicipioDestino, 0));
  SQLRegraCFOPCTE = origem == "EX" ? "3" : origem == destino ? "1" : "2";
  ExisteRegraCTE = true;
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::buscaUFOrigem(double Cidade) {
  auto q = AbreQuery(kSqlUFCidadeV2, {{"CIDADE", Variant(Cidade)}});
  std::string uf = q->IsEmpty() ? "" : q->Fields(0)->AsString();
  if (uf.empty()) {
    auto c = AbreQuery(kSqlUFCidadeCodigoV2, {{"CIDADE", Variant(Cidade)}});
    uf = c->IsEmpty() ? "" : c->Fields(0)->AsString();
  }
  if (uf.empty())
    Para("UF Origem não localizado, Verifique se existe a Cidade do XML cadastrada", "Informação");
  return uf;
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::buscaUFDestino(double Cidade) {
  auto q = AbreQuery(kSqlUFCidadeV2, {{"CIDADE", Variant(Cidade)}});
  std::string uf = q->IsEmpty() ? "" : q->Fields(0)->AsString();
  if (uf.empty()) {
    auto c = AbreQuery(kSqlUFCidadeCodigoV2, {{"CIDADE", Variant(Cidade)}});
    uf = c->IsEmpty() ? "" : c->Fields(0)->AsString();
  }
  if (uf.empty())
    Para("UF Destino não localizado, Verifique se existe a Cidade do XML cadastrada", "Informação");
  return uf;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::ConfereSentidoCfop(const std::string& CfopDe,
                                                             const std::string& CfopPara) {
  char exigido = 0;
  if (TipoDocumento == "NFe") {
    switch (PrimeiroDigito(CfopDe)) {
      case '5':
        exigido = '1';
        break;
      case '6':
        exigido = '2';
        break;
      case '7':
        exigido = '3';
        break;
      default:
        return;
    }
  } else {
    defineRegraCfop();
    exigido = SQLRegraCFOPCTE[0];
  }
  if (PrimeiroDigito(CfopPara) == exigido) return;
  const char* onde = exigido == '1'   ? "Dentro do Estado"
                     : exigido == '2' ? "Fora do Estado"
                                      : "em Exportação";
  AvisoEPara("O CFOP informado " + CfopPara +
             " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
             "utilização " +
             onde + "! Por favor, verifique!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::validaSentidoCfop() {
  ConfereSentidoCfop(RxMemoryData->FieldByName("CfopDe")->AsString(),
                     RxMemoryData->FieldByName("CfopPara")->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataCfopParaValidate(const std::string& Valor) {
  if (!Confere) return;
  const std::string cfop = Trim(Valor);
  if (cfop.empty()) return;
  defineRegraCfop();
  const bool regra = TipoDocumento == "NFe" ? ExisteRegraNFE : ExisteRegraCTE;
  Owned<TQuery> permitido;
  if (regra) {
    permitido =
        AbreQuery(kSqlCfopDaRegraV2,
                  {{"DIGITO", Variant(TipoDocumento == "NFe" ? SQLRegraCFOPNFE : SQLRegraCFOPCTE)},
                   {"CODIGO_NATUREZA_OPERACAO", Variant(cfop)}});
  } else {
    auto fornecedor = AbreQuery(kSqlUFFornecedorV2, {{"CODIGO_FORNECEDOR", Variant(codFornec)}});
    auto empresa = AbreQuery(kSqlUFEmpresaLinhaV2, {{"CODIGO_EMPRESA", Origem.codEmpresa}});
    const bool dentro = !fornecedor->IsEmpty() && !empresa->IsEmpty() &&
                        fornecedor->Fields(0)->AsString() == empresa->Fields(0)->AsString();
    permitido = AbreQuery(kSqlCfopDaDirecaoV2, {{"TIPO_NATUREZA", Variant(dentro ? "DE" : "FE")},
                                                {"CODIGO_NATUREZA_OPERACAO", Variant(cfop)}});
  }
  if (!permitido->IsEmpty()) return;
  ConfereSentidoCfop(RxMemoryData->FieldByName("CfopDe")->AsString(), cfop);
  AvisoEPara("CFOP Inválido, ou não cadastrado!");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::SituacaoParaValidate(const std::string& Campo,
                                                               const std::string& Valor) {
  if (!Confere || Trim(Valor).empty()) return;
  const SituacaoV2& s = Situacao(Campo);
  auto q = AbreQuery(s.sql, {{"CODIGO", Variant(Trim(Valor))}});
  if (q->IsEmpty()) Para(s.mensagem, s.titulo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::SituacaoParaChange(const std::string& Campo) {
  TMemTable* r = RxMemoryData;
  const SituacaoV2& s = Situacao(Campo);
  const std::string codigo = Trim(r->FieldByName(Campo)->AsString());
  // The IPI situation is checked again once stored: a refusal leaves it in.
  if (Campo == "IpiPara") {
    if (!Confere) return;
    SituacaoParaValidate(Campo, codigo);
  }
  bool editavel = false;
  if (TipoDocumento == "CTe") {
    auto q = AbreQuery(s.sql, {{"CODIGO", Variant(codigo)}});
    editavel = !q->IsEmpty() && q->Fields(0)->AsString() == "1";
    if (!editavel) {
      if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
      for (const char* a : s.aliquotas) r->FieldByName(a)->SetValue(Variant(0.0));
    }
  }
  for (const char* a : s.aliquotas)
    cxGrid1DBBandedTableView1->GetColumnByFieldName(a)->Options.Editing = editavel;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::MaterialButtonClick(TObject* Sender) {
  if (!Sender) return;
  const std::string codigo = pesquisaPorTipo(0);
  if (codigo.empty()) return;
  TMemTable* r = RxMemoryData;
  r->Edit();
  r->FieldByName("ProdutoPara")->SetAsString(codigo);
  rxmDataProdutoChange();
  const double material = StrToFloatDef(codigo, -1);
  auto q = AbreQuery(kSqlAplicacaoDiretaV2, {{"CODIGO_MATERIAL", Variant(material)}});
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  int aplicacao = q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
  const bool ordens = !RxMemoryOrdemCompra->IsEmpty();
  if (aplicacao == 0 && ordens) {
    ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
    auto d = AbreQuery(kSqlRequisicaoDiretaV2, {{"CODIGO_FORNECEDOR", Variant(codFornec)},
                                                {"CODIGO_MATERIAL", Variant(material)}});
    if (d->Fields(0)->AsInteger() > 0) aplicacao = 1;
  }
  r->FieldByName("AplicacaoDireta")->SetValue(Variant(aplicacao));
  r->Post();
  if (aplicacao == 1 && ordens) rateiaCustoOrdemCompra(material);
  RxMemoryDataAfterScroll();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::ColunaButtonClick(const std::string& Campo, int Tipo) {
  const std::string codigo = pesquisaPorTipo(Tipo);
  if (codigo.empty()) return;
  TMemTable* r = RxMemoryData;
  if (Campo == "CodigoAlmoxarifado") {
    r->Edit();
    r->FieldByName(Campo)->SetValue(Variant(StrToFloatDef(codigo, 0)));
    return;
  }
  if (Campo == "UnidadeMaterial") {
    r->Edit();
    r->FieldByName(Campo)->SetAsString(codigo);
    const std::string material = Trim(r->FieldByName("ProdutoPara")->AsString());
    if (!material.empty()) AtualizaFatorConversao(material, codigo);
    if (r->Editing()) r->Post();
    return;
  }
  r->Edit();
  PoeCodigoPara(Campo, codigo);
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::cxGrid1DBBandedTableView1EditKeyDown(TObject*, Word& Key,
                                                                               TShiftState) {
  if (TipoDocumento != "NFe" || Key != 114) return;
  TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->FocusedColumn();
  if (!coluna || !coluna->Properties.OnButtonClick) return;
  coluna->Properties.OnButtonClick(coluna, 0);
}

}  // namespace vorta
