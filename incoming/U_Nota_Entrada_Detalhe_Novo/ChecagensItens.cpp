// The checks an item row passes before it is posted: stock quantity, CFOP and
// tax situations, deferral, import data, unit cost, occurrence reports and
// boxes, warehouse, import intermediary, remittance note, DIEF code, ICMS
// reduction and DIFAL rate; then the completion of the row
// (BeforePostItemEntrada). A failed check shows its message and aborts the
// post, so the row stays in edit on the item screen. While a Multi CT-e is
// turned into a note nobody reads the messages: the checks raise instead.
//
// The asset, CIAP-instalment and average-cost steps of the item screen run
// on the item screen's own save; this screen checks what its rows hold.
#include <cmath>
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlCategoria = R"sql(
select /*PRG #1754*/ * from vorta_mat.categoria_nota_entrada where sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

constexpr const char* kSqlQuebraPeso = R"sql(
SELECT /*PRG #1754*/ M.QUEBRA_PESO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, VORTA_VEN.BOLETIM_OCORRENCIA_DEV B,
       VORTA_VEN.PRODUTO P, VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA M
 WHERE I.CODIGO_MOTIVO_DEVOLUCAO_VENDA = M.CODIGO_MOTIVO_DEVOLUCAO_VENDA
   AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT * FROM VORTA_FIS.Situacao_Tributaria WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

constexpr const char* kSqlQuantidadeConvertida = R"sql(
SELECT /*PRG #1754*/ VORTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) QTDE FROM DUAL
)sql";

constexpr const char* kSqlSubstituicaoTributaria = R"sql(
 select st.substituicao_tributaria from vorta_fis.situacao_tributaria st where st.codigo_situacao_tributaria = :situacao_icms
)sql";

double ValorChecagensItens(TDataSet& d, const char* campo) {
  return ValorOuZero(d.FieldByName(campo)->Value());
}
bool Nulo(TDataSet& d, const char* campo) { return d.FieldByName(campo)->IsNull(); }
// Null, or a text of blanks only.
bool VazioChecagensItens(TDataSet& d, const char* campo) { return Texto(&d, campo).empty(); }
double ValorCategoria(TDataSet& categoria, const char* campo) {
  TField* f = categoria.FindField(campo);
  return f ? ValorOuZero(f->Value()) : 0;
}

// The asset an item aggregates to, by its code within the note's company.
constexpr const char* kSqlBemAgregado = R"sql(
SELECT ID_BEM, DESCRICAO FROM VORTA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM
)sql";

using FormItemChecagens = TF_Nota_Entrada_Detalhe_Item_Novo;

// A field of the item form that edits the row, whose fields the refusals
// name; none when the form is not there.
template <class Membro>
TControl* CampoFormItem(Membro membro) {
  FormItemChecagens* item = F_Nota_Entrada_Detalhe_Item_Novo;
  return item ? item->*membro : nullptr;
}

// A refusal that names a field of the item form: the clerk is put on it,
// its page brought forward, to correct it.
[[noreturn]] void RecusaNoCampoItem(const std::string& mensagem, TMsgDlgType tipo,
                                    TControl* campo) {
  MessageDlg(mensagem, tipo, {mbOK}, 0);
  FocaControle(campo);
  Abort();
}

// A refusal of a check marked for the Multi CT-e generation: there the
// generating loop records the exception instead of a clerk reading it.
[[noreturn]] void RecusaItem(const std::string& mensagem, TMsgDlgType tipo = mtError,
                             TControl* campo = nullptr) {
  if (ImportacaoMultiCTe) throw Exception(kMultiCTeInconsistente);
  RecusaNoCampoItem(mensagem, tipo, campo);
}

// NVL(code, 0) as text: the codes are stored as texts or numbers.
std::string Nvl0(const Variant& v) {
  if (v.IsNull()) return "0";
  const std::string t = Trim(v.AsString());
  return t.empty() ? "0" : t;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaChecagensItens() {
  Q_Item_Entrada->BeforePost = [this](TDataSet& d) { Q_Item_EntradaBeforePost(d); };
  // What the tax-situation routines read and lock: the row's own rates and
  // values, whichever screen typed them.
  auto edit = [this](const char* nome, const char* campo) {
    TDBEdit* e = CampoDB(this, nome, TabSheetItens, DS_Item_Entrada, campo);
    e->Hide();
    return e;
  };
  edtChecaAliquotaICMS = edit("edtChecaAliquotaICMS", "ICMS");
  edtChecaValorICMS = edit("edtChecaValorICMS", "VALOR_ICMS_NFE");
  edtChecaAliquotaIPI = edit("edtChecaAliquotaIPI", "IPI");
  edtChecaValorIPI = edit("edtChecaValorIPI", "VALOR_IPI");
  edtChecaAliquotaPIS = edit("edtChecaAliquotaPIS", "ALIQUOTA_PERCENTUAL_PIS");
  edtChecaValorPIS = edit("edtChecaValorPIS", "VALOR_PIS_NFE");
  edtChecaAliquotaCOFINS = edit("edtChecaAliquotaCOFINS", "ALIQUOTA_PERCENTUAL_COFINS");
  edtChecaValorCOFINS = edit("edtChecaValorCOFINS", "VALOR_COFINS_NFE");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(TDataSet& d) {
  if (!Nulo(d, "SELECIONADO") &&
      !(d.FieldByName("SELECIONADO")->Value() == d.FieldByName("SELECIONADO")->OldValue()))
    return;
  if (vSelecao || Nulo(d, "CODIGO_MATERIAL")) return;

  TQuery* n = Nota();
  const Variant notaChave = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  auto categoria = AbreQuery(
      kSqlCategoria,
      {{"sequencial_categoria_entrada", n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});

  // 2. Stock quantity.
  if (ValorChecagensItens(d, "QUANTIDADE_UND") <= 0 &&
      (ValorOuZero(Estoque) != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      ValorCategoria(*categoria, "NOTA_COMPLEMENTO") == 0 &&
      ValorCategoria(*categoria, "NOTA_TRANSFERENCIA_ICMS") == 0)
    RecusaItem(
        "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do Material) da unidade de medida informada!");

  // 3. Brazilian notes: CFOP, deferral, credits and tax situations.
  if (ValorOuZero(n->FieldByName("CODIGO_PAIS")->Value()) == 55) {
    const double cfop = ValorChecagensItens(d, "CODIGO_NATUREZA_OPERACAO");
    if (!ImportacaoMultiCTe && !ValidaCFOPEntrada(cfop)) Abort();
    const double diferido = ValorChecagensItens(d, "ICMS_DIFERIDO");
    if (diferido > 100 || diferido < 0) {
      if (ImportacaoMultiCTe) throw Exception(kMultiCTeInconsistente);
      Application().MessageBox(
          diferido > 100
              ? "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"
              : "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
          "Atenção", MB_ICONERROR);
      Abort();
    }
    if (!ValidaBaseCreditoPISCOFINS(nullptr, cfop, ValorChecagensItens(d, "CODIGO_BASE_CREDITO")) ||
        !ValidaTipoCreditoPISCOFINS(nullptr, cfop, ValorChecagensItens(d, "CODIGO_TIPO_CREDITO")))
      Abort();
    if (!ValidaSituacaoTributariaICMS(Texto(&d, "CODIGO_SITUACAO_TRIBUTARIA"), true,
                                      edtChecaAliquotaICMS, ValorOuZero(NFE_transferenciaICMS),
                                      edtChecaValorICMS, nullptr,
                                      Texto(n, "SEQUENCIAL_CATEGORIA_ENTRADA"), 0) ||
        !ValidaSituacaoTributariaIPI(Texto(&d, "SITUACAO_TRIBUTARIA_IPI"), true,
                                     edtChecaAliquotaIPI, edtChecaValorIPI, nullptr) ||
        !ValidaSituacaoTributariaPISCOFINS(
            Texto(&d, "SITUACAO_TRIBUTARIA_PIS"), true, edtChecaAliquotaPIS, edtChecaValorPIS,
            edtChecaAliquotaCOFINS, edtChecaValorCOFINS, nullptr, nullptr) ||
        !ValidaPISCOFINSPessoaFisica(Texto(&d, "SITUACAO_TRIBUTARIA_PIS"),
                                     ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value())))
      Abort();
  }

  TF_Nota_Entrada_Detalhe_Item_Novo* itemForm = F_Nota_Entrada_Detalhe_Item_Novo;

  // 6. Clearance state of an import.
  if (Texto(&d, "UF_DESEMBARACO") == "EX")
    RecusaItem("UF do desembaraço deve ser diferente de EX!", mtWarning,
               CampoFormItem(&FormItemChecagens::DBEdit66));

  // 7. The item's average unit cost and the taxes its situations imply,
  // through the item form that edits this row.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* item = itemForm) {
    item->MainTable = Q_Item_Entrada;
    item->Valor_Unitario(this);
    item->verifica_situacao(Texto(&d, "CODIGO_SITUACAO_TRIBUTARIA"),
                            Texto(&d, "SITUACAO_TRIBUTARIA_IPI"),
                            Texto(&d, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                            false, false, false, false, false, false);
  }

  // 8. The item's own cost distribution.
  if (ValorCategoria(*categoria, "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 ||
      ValorChecagensItens(d, "APLICACAO_DIRETA") == 1) {
    if (!Verifica_RateioItem()) Abort();
  }

  // 9. The asset the item aggregates to.
  if (Nulo(d, "CODIGO_AGREGADO")) {
    if (TField* descricao = d.FindField("DESC_AGREGADO")) descricao->SetAsString("");
    d.FieldByName("ID_AGREGADO")->Clear();
  } else {
    auto bem =
        AbreQuery(kSqlBemAgregado, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                                    {"CODIGO_BEM", d.FieldByName("CODIGO_AGREGADO")->Value()}});
    if (!bem->IsEmpty()) {
      if (TField* descricao = d.FindField("DESC_AGREGADO"))
        descricao->SetValue(bem->FieldByName("DESCRICAO")->Value());
      d.FieldByName("ID_AGREGADO")->SetValue(bem->FieldByName("ID_BEM")->Value());
    }
  }

  // 10. Import data.
  if (ValorCategoria(*categoria, "IMPORTACAO") == 1) validaDadosImportacao();

  // 11.
  if (ValorChecagensItens(d, "VALOR_UNITARIO") < 0)
    RecusaItem(
        "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o Total de Produtos/Serviços!",
        mtWarning);

  BeforePostItemEntrada();

  // 13. Returns: the material must belong to the note's occurrence report.
  quebraPeso = 0;
  if (solicita_boletim_ocorrencia == 1) {
    auto q =
        AbreQuery(kSqlQuebraPeso, {{"CODIGO_MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()},
                                   {"SEQUENCIAL_NOTA_ENTRADA", notaChave}});
    if (q->IsEmpty())
      RecusaItem("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ");
    quebraPeso = static_cast<int>(ValorOuZero(q->Fields(0)->Value()));
  }

  // 14. CIAP: only an item that generates CIAP keeps an original value. A
  // bought or received asset starts from its base; a transferred one brings
  // the original value, above the base while it has fewer than 48 instalments.
  if (ValorChecagensItens(d, "GERAR_CIAP_BEM") != 1) {
    d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetValue(0);
  } else if (itemForm && itemForm->controle_patrimonial == 1) {
    const std::string operacao = itemForm->vOperacaoControlePatrimonial;
    if (operacao == "A" || operacao == "R") {
      d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")
          ->SetValue(d.FieldByName("VALOR_BASE_CIAP_BEM")->Value());
    } else if (operacao == "T") {
      if (ValorChecagensItens(d, "VALOR_ORIGINAL_CIAP_BEM") == 0)
        RecusaItem("Por Favor Informe o Valor Original do CIAP!");
      if (ValorChecagensItens(d, "NUMERO_PARCELA_CIAP_BEM") < 48 &&
          ValorChecagensItens(d, "VALOR_BASE_CIAP_BEM") >=
              ValorChecagensItens(d, "VALOR_ORIGINAL_CIAP_BEM")) {
        d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetValue(0);
        RecusaItem(
            "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por Favor Verifique!");
      }
    }
  }

  // 15. Books observation.
  if (ValorChecagensItens(d, "IMPRIME_OBS_LIVROS") == 1 &&
      (VazioChecagensItens(d, "IMPRIME_OBS_CST_ICMS_NOTA") ||
       VazioChecagensItens(d, "IMPRIME_OBS_ALIQUOTA_ICMS") ||
       VazioChecagensItens(d, "IMPRIME_OBS_ALIQUOTA_REDUCAO") ||
       VazioChecagensItens(d, "IMPRIME_OBS_BASE_CALCULO_ICMS") ||
       VazioChecagensItens(d, "IMPRIME_OBS_VALOR_ICMS")))
    Recusa(
        "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos "
        "referente ao ICMS da nota do fornecedor!",
        mtError);

  // 16. Boxes.
  if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
    bool aplica = true;
    if (ValorOuZero(vInformarQtdeAuxMovEstoque) == 1) {
      Reabre(Q_ItemPedidoBO, {{"SEQUENCIAL_NOTA_ENTRADA", notaChave}});
      aplica = !detalhe_entrada::Vazio(Q_ItemPedidoBO);
    }
    if (aplica && ValorChecagensItens(d, "QUANTIDADE_CAIXA") <= 0)
      Recusa(solicita_boletim_ocorrencia == 1
                 ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o "
                   "Motivo da Devolução informado neste Item do B.O. não estiver configurado "
                   "como Quebra de Peso! "
                 : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!",
             mtError);
  }

  // 17. Warehouse.
  const std::string almoxarifado =
      ValidaAlmoxarifado(ValorChecagensItens(d, "CODIGO_ALMOXARIFADO"),
                         ValorOuZero(n->FieldByName("CODIGO_EMPRESA")->Value()),
                         ValorChecagensItens(d, "CODIGO_MATERIAL"));
  // A refused warehouse shows no name: not the one of the warehouse before.
  d.FieldByName("NOME_ALMOXARIFADO")->SetValue(Variant(almoxarifado));
  if (almoxarifado.empty()) Abort();

  // 18. Import intermediary: by order or on behalf of another.
  const double intermediador = ValorChecagensItens(d, "IMPORT_TIPO_INTERMEDIADOR");
  if ((intermediador == 2 || intermediador == 3) && Nulo(d, "IMPORT_ID_ENTIDADE_INTER"))
    RecusaNoCampoItem(
        "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!",
        mtWarning, CampoFormItem(&FormItemChecagens::DBIntermediador));

  // 19. Remittance note.
  if (ValorOuZero(vRealizaApontamentoRetornoNotaRemessa) == 1) {
    if (ValorChecagensItens(d, "SEQUENCIAL_NOTA_SAIDA") == 0)
      RecusaNoCampoItem(
          "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
          mtError, CampoFormItem(&FormItemChecagens::edtNotaRemessa));
  } else {
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
  }

  // 20. A new CFOP proposes its DIEF code unless the clerk typed one.
  TField* cfop = d.FieldByName("CODIGO_NATUREZA_OPERACAO");
  TField* dief = d.FieldByName("OPERACAO_ST_DIEF");
  if (Nvl0(cfop->OldValue()) != Nvl0(cfop->Value()) &&
      Nvl0(dief->OldValue()) == Nvl0(dief->Value()))
    dief->SetValue(BuscaOperacaoSTDief(
        "'DE','FE'",
        ValorChecagensItens(d, "VALOR_ICMS_ST") + ValorChecagensItens(d, "VALOR_ICMS_ST_RETIDO"),
        cfop->Value()));

  // 21. ICMS reduction.
  if (!VazioChecagensItens(d, "CODIGO_SITUACAO_TRIBUTARIA")) {
    auto st = AbreQuery(kSqlSituacaoICMS, {{"CODIGO_SITUACAO_TRIBUTARIA",
                                            Variant(Texto(&d, "CODIGO_SITUACAO_TRIBUTARIA"))}});
    if (st->IsEmpty()) RecusaItem("Código Situação Tributária ICMS inválido!");
    if (ValorOuZero(st->FieldByName("CODIGO_TIPO_REDUCAO")->Value()) > 0 &&
        ValorChecagensItens(d, "REDUCAO_ICMS") == 0)
      RecusaItem(
          "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.",
          mtError, CampoFormItem(&FormItemChecagens::DBEdit16));
  }

  // 22. DIFAL on the double base needs the internal rate.
  if (Texto(n, "FORMA_CALCULO_DIFAL") == "D" &&
      ValorChecagensItens(d, "DIFERENCIAL_ALIQUOTA") > 0 &&
      ValorChecagensItens(d, "ALIQUOTA_ICMS_INTERNO") <= 0)
    RecusaItem(
        "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.",
        mtError, CampoFormItem(&FormItemChecagens::DBEdit37));
}

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  TDataSet& d = *Q_Item_Entrada;
  // 1. Stock quantity in the material's own unit.
  auto q =
      AbreQuery(kSqlQuantidadeConvertida, {{"MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()},
                                           {"QUANTIDADE", d.FieldByName("QUANTIDADE_UND")->Value()},
                                           {"UNIDADE", d.FieldByName("UNIDADE_ENTRADA")->Value()}});
  const double convertida = q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
  d.FieldByName("QUANTIDADE")
      ->SetValue(convertida > 0 ? Variant(convertida)
                                : d.FieldByName("QUANTIDADE_CONVERSAO")->Value());

  // 2. A stored item kept in lots is stored again only with lots that add up
  // to its stock quantity: checked before the write, not when the form
  // closes over an item already saved. A lot being added is not counted yet.
  TF_Nota_Entrada_Detalhe_Item_Novo* itemForm = F_Nota_Entrada_Detalhe_Item_Novo;
  if (itemForm && itemForm->MainTable == Q_Item_Entrada && d.State() == dsEdit &&
      !itemForm->ClickAdiciona && Texto(&d, "UTILIZA_LOTE_VALIDADE") == "S" &&
      ValorOuZero(Nota()->FieldByName("TRANSFERENCIA")->Value()) == 0 &&
      std::abs(itemForm->TotalLotes() - ValorChecagensItens(d, "QUANTIDADE_UND")) > 1e-9) {
    if (ImportacaoMultiCTe) {
      if (F_Nota_Entrada_Novo)
        F_Nota_Entrada_Novo->GravaLogErroMultiCTE(
            F_Nota_Entrada_Novo->Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->Value(),
            kMultiCTeInconsistente);
    } else {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      if (d.State() != dsEdit) d.Edit();
      Abort();
    }
  }

  // 3. The asset's brand and model travel as codes; the row keeps their keys.
  // A model code means something only within its brand: without a brand no
  // model is found.
  if (!VazioChecagensItens(d, "CODIGO_MARCA_BEM"))
    d.FieldByName("ID_MARCA_BEM")
        ->SetValue(BuscaValorCampo("VORTA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM",
                                   d.FieldByName("CODIGO_MARCA_BEM")->Value()));
  if (!VazioChecagensItens(d, "CODIGO_MODELO_BEM"))
    d.FieldByName("ID_MODELO_BEM")
        ->SetValue(
            BuscaValorCampo("VORTA_FIS.MODELO_BEM", "ID_MODELO_BEM", "CODIGO_MODELO_BEM",
                            d.FieldByName("CODIGO_MODELO_BEM")->Value(),
                            "ID_MARCA_BEM = " + NumeroSQL(ValorChecagensItens(d, "ID_MARCA_BEM"))));

  // 4. An asset item depreciates as its category says and keeps a CIAP base
  // only while it generates CIAP.
  if (itemForm && itemForm->controle_patrimonial == 1) {
    // The existing asset an item refers to is chosen once.
    const bool livre = VazioChecagensItens(d, "CODIGO_BEM");
    for (TControl* c :
         std::initializer_list<TControl*>{itemForm->DBEdit29, itemForm->SpeedButton8}) {
      c->SetEnabled(livre);
      c->Color = livre ? clWindow : clMenu;
    }
    if (!VazioChecagensItens(d, "ID_CATEGORIA_BEM"))
      d.FieldByName("CALCULAR_DEPRECIACAO")
          ->SetValue(BuscaValorCampo("VORTA_FIS.CATEGORIA", "CALCULAR_DEPRECIACAO", "ID_CATEGORIA",
                                     d.FieldByName("ID_CATEGORIA_BEM")->Value()));
    if (ValorChecagensItens(d, "GERAR_CIAP_BEM") == 0)
      d.FieldByName("VALOR_BASE_CIAP_BEM")->SetValue(0);
  }

  // 5. ICMS substitution, unless the category refunds ST.
  const double ressarcimento = ValorOuZero(BuscaValorCampo(
      "VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "RESSARCIMENTO_ST", "SEQUENCIAL_CATEGORIA_ENTRADA",
      Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
  if (ressarcimento == 0) {
    auto st = AbreQuery(kSqlSubstituicaoTributaria,
                        {{"situacao_icms", Variant(Texto(&d, "CODIGO_SITUACAO_TRIBUTARIA"))}});
    const double substituicao = st->IsEmpty() ? 0 : ValorOuZero(st->Fields(0)->Value());
    if (substituicao == 1) {
      if (ValorChecagensItens(d, "BASE_CALCULO_ICMS_ST") == 0)
        RecusaNoCampoItem("Informe Base Calculo ICMS ST ", mtWarning,
                          CampoFormItem(&FormItemChecagens::DbEdtBaseAproveitamentoICMSST));
      if (ValorChecagensItens(d, "ALIQUOTA_ICMS_ST") == 0)
        RecusaNoCampoItem("Informe Aliquota ICMS ST ", mtWarning,
                          CampoFormItem(&FormItemChecagens::DbEdtAliquotaAproveitamentoICMSST));
      if (ValorChecagensItens(d, "VALOR_ICMS_ST") == 0)
        RecusaNoCampoItem("Informe Valor ICMS ST ", mtWarning,
                          CampoFormItem(&FormItemChecagens::DbEdtValorAproveitamentoICMSST));
      d.FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
      for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                                "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        d.FieldByName(campo)->SetValue(0);
    } else {
      for (const char* campo :
           {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        d.FieldByName(campo)->SetValue(0);
      const double formato = ValorChecagensItens(d, "FORMATO_ICMS_ST_RETIDO");
      if (formato == 2 || Nulo(d, "VALOR_ICMS_ST")) d.FieldByName("VALOR_ICMS_ST")->SetValue(0);
      TControl* formatoCampo = CampoFormItem(&FormItemChecagens::DBLCBFormatoICMSST);
      if (ValorChecagensItens(d, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
        RecusaNoCampoItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!",
            mtWarning, formatoCampo);
      if (formato == 2 && (ValorChecagensItens(d, "BASE_CALCULO_ICMS_ST_RETIDO") == 0 ||
                           ValorChecagensItens(d, "ALIQUOTA_ICMS_ST_RETIDO") == 0))
        RecusaNoCampoItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
            mtWarning, formatoCampo);
      if ((formato == 1 || formato == 2) && ValorChecagensItens(d, "VALOR_ICMS_ST_RETIDO") == 0)
        RecusaNoCampoItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!",
            mtWarning, formatoCampo);
    }
  }

  // 6. PIS and COFINS travel together.
  d.FieldByName("SITUACAO_TRIBUTARIA_COFINS")
      ->SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
  d.FieldByName("ALIQUOTA_PIS")->SetValue(d.FieldByName("ALIQUOTA_PERCENTUAL_PIS")->Value());
  d.FieldByName("ALIQUOTA_COFINS")->SetValue(d.FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->Value());
  if (ValorChecagensItens(d, "VALOR_ICMS_DESTACADO_NFE") == 0)
    d.FieldByName("BASE_CALCULO_COFINS")->SetValue(d.FieldByName("BASE_CALCULO_PIS")->Value());
}

std::string TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado,
                                                             double codigo_empresa,
                                                             double codigo_material) {
  return ValidaAlmoxarifadoNotaEntrada(codigo_almoxarifado, codigo_empresa, codigo_material);
}

}  // namespace vorta
