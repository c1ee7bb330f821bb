/*
 * Checks the codes entered for an incoming note and works out amounts that depend on tax rules
 * kept in the database. The validators look a code up, show a message when they refuse it and
 * report the outcome to the caller; those for tax situations also open, lock or zero the edits
 * they receive, so calling one can change the record being edited. For DIFAL,
 * BuscaFormaCalculoDifal and CalculaDiferencialAliquota supply two of the inputs of CalculaDifal,
 * which has the database compute the base and then the value from that base. The last routines
 * rebuild a note's automatic tax lines and check a warehouse. No state is kept here between calls.
 */
#include "incoming/U_NotaEntradaRotinas.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlRessarcimentoST = R"sql(
select ressarcimento_st from vorta_mat.categoria_nota_entrada where sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_DIFERIMENTO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI
)sql";

// The operation is returned and not filtered on, so the validator can tell an unknown code from
// one that is not for entries.
constexpr const char* kSqlSituacaoPISCOFINS = R"sql(
SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS
)sql";

constexpr const char* kSqlCFOPEntrada = R"sql(
SELECT n.codigo_natureza_operacao, n.operacao
  FROM vorta_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao = :codigo_natureza_operacao
)sql";

// A row comes back only if the credit type exists and is linked to the CFOP.
// ValidaCreditoPISCOFINS runs this statement and the next one alike, so both must keep the same
// parameter names and the "Descrição" alias.
constexpr const char* kSqlTipoCredito = R"sql(
SELECT /*PRG #1757*/ t.codigo_credito "Código", t.descricao "Descrição"
  FROM vorta_fis.tipo_credito_pis_cofins t, vorta_fis.tipo_credito_cfop tc
 WHERE t.codigo_credito = tc.codigo_tipo_credito
   AND tc.codigo_natureza_operacao = :codigo_natureza_operacao
   AND t.codigo_credito = :codigo_credito
 ORDER BY t.codigo_credito
)sql";

constexpr const char* kSqlBaseCredito = R"sql(
SELECT /*PRG #1757*/ t.codigo_credito "Código", t.descricao "Descrição"
  FROM vorta_fis.base_credito_pis_cofins t, vorta_fis.base_credito_cfop tc
 WHERE t.codigo_credito = tc.codigo_base_credito
   AND tc.codigo_natureza_operacao = :codigo_natureza_operacao
   AND t.codigo_credito = :codigo_credito
 ORDER BY t.codigo_credito
)sql";

// The tax situation is not joined to the supplier: each parameter picks its own row, and the
// result puts the entity's type beside the situation's permission. If either is not found, there
// is no row at all.
constexpr const char* kSqlPessoaFisica = R"sql(
SELECT e.tipo_entidade, stpc.permite_pessoa_fisica
  FROM vorta_ven.entidade e, vorta_mat.fornecedor f, vorta_fis.situacao_tributaria_pis_cofins stpc
 WHERE e.id_entidade = f.id_entidade
   and f.codigo_fornecedor = :codigo_fornecedor
   AND stpc.codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins
)sql";

// Both columns must be set for the automatic rules to count; BuscaFormaCalculoDifal tests them.
constexpr const char* kSqlRegraAutomatica = R"sql(
select ativa_nota_entrada_unificada, inicio_imposto_entrada_auto from vorta.config_vorta
)sql";

// The candidates, best first: the automatic rules (only while they are
// switched on) ranked by how many establishment criteria they name, then
// the fiscal classification's exception, then the supplier's own form. A
// rule criterion of 0 matches anything, and so does an argument of 0.
constexpr const char* kSqlFormaCalculoDifal = R"sql(
SELECT difal_forma_calculo, ordem
  FROM (SELECT p.difal_forma_calculo,
               CASE
                 WHEN nvl(p.natureza_estabelecimento, 0) <> 0 AND nvl(p.enquadramento_estabelecimento, 0) <> 0 AND nvl(p.id_classificacao_fiscal, 0) <> 0 THEN 0
                 WHEN nvl(p.natureza_estabelecimento, 0) <> 0 AND nvl(p.enquadramento_estabelecimento, 0) <> 0 THEN 1
                 WHEN nvl(p.natureza_estabelecimento, 0) <> 0 AND nvl(p.id_classificacao_fiscal, 0) <> 0 THEN 2
                 WHEN nvl(p.enquadramento_estabelecimento, 0) <> 0 AND nvl(p.id_classificacao_fiscal, 0) <> 0 THEN 3
                 WHEN nvl(p.natureza_estabelecimento, 0) <> 0 THEN 4
                 WHEN nvl(p.id_classificacao_fiscal, 0) <> 0 THEN 5
                 WHEN nvl(p.enquadramento_estabelecimento, 0) <> 0 THEN 6
                 ELSE 7
               END ordem
          FROM vorta_fis.parametro_imp_ent_icms p
         WHERE :regra_automatica = 'S'
           AND p.uf_origem = :uf_origem
           AND p.uf_destino = :uf_destino
           AND p.sequencial_categoria_entrada = :sequencial_categoria_entrada
           AND trunc(:data_entrada) >= nvl(p.data_inicial, trunc(:data_entrada))
           AND trunc(:data_entrada) <= nvl(p.data_final, trunc(:data_entrada))
           AND (nvl(p.natureza_estabelecimento, 0) = 0 OR :natureza_estabelecimento = 0 OR p.natureza_estabelecimento = :natureza_estabelecimento)
           AND (nvl(p.enquadramento_estabelecimento, 0) = 0 OR :enquadramento_estabelecimento = 0 OR p.enquadramento_estabelecimento = :enquadramento_estabelecimento)
           AND (nvl(p.id_classificacao_fiscal, 0) = 0 OR :id_classificacao_fiscal = 0 OR p.id_classificacao_fiscal = :id_classificacao_fiscal)
           AND (nvl(p.codigo_natureza_operacao, 0) = 0 OR :codigo_natureza_operacao = 0 OR p.codigo_natureza_operacao = :codigo_natureza_operacao)
           AND (nvl(p.codigo_situacao_tributaria, '0') = '0' OR nvl(:codigo_situacao_tributaria, '0') = '0' OR p.codigo_situacao_tributaria = :codigo_situacao_tributaria)
        UNION ALL
        SELECT cf.forma_calculo_difal, 9
          FROM vorta_mat.material m, vorta_fis.classificacao_fiscal cf
         WHERE cf.id_classificacao_fiscal = m.id_classificacao_fiscal
           AND m.codigo_material = :codigo_material
           AND cf.possui_excecao_regra_difal = 1
        UNION ALL
        SELECT f.forma_calculo_difal, 10
          FROM vorta_mat.fornecedor f
         WHERE f.codigo_fornecedor = :codigo_fornecedor)
 ORDER BY ordem
)sql";

// The result has no sign, and a null rate counts as 0: 18 against 12 gives 6, 12 against 18 gives
// 6 too, and null against 12 gives 12.
constexpr const char* kSqlDiferencialAliquota = R"sql(
SELECT ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0))DIFERENCIAL_ALIQUOTA FROM VORTA.DUAL
)sql";

constexpr const char* kSqlBaseDifal = R"sql(
select vorta_mat.pkg_item_entrada.calcula_base_dif_aliquota(:p_forma_calculo_difal, :p_valor_mercadoria, :p_diferencial_aliquota, :p_aliquota_estado_origem, :p_aliquota_icms_interno, :p_libera_base_dif_aliquota, :p_base_diferencial_aliquota) base_diferencial_aliquota from vorta.dual
)sql";

constexpr const char* kSqlValorDifal = R"sql(
select vorta_mat.pkg_item_entrada.calcula_valor_dif_aliquota(:p_forma_calculo_difal, :p_valor_mercadoria, :p_base_diferencial_aliquota, :p_diferencial_aliquota, :p_aliquota_icms_interno, :p_aliquota_estado_origem) Valor_Diferencial_Aliquota from vorta.dual
)sql";

// ---- edits ------------------------------------------------------------------------

double ValorDoCampo(TEditImposto* Edit) {
  // An edit that was not passed, or that has no field behind it, reads as 0, so the "greater than
  // zero" checks treat it as not filled in.
  return Edit && Edit->Field() ? ValorOuZero(Edit->Field()->Value()) : 0;
}

void ZeraCampo(TEditImposto* Edit) {
  if (!Edit || !Edit->Field()) return;
  // The field is written only if the data link manages to put the dataset in edit mode; otherwise
  // the old value stays.
  if (Edit->DataLink().Edit()) Edit->Field()->SetAsFloat(0);
}

// Opening a rate does not bring back a value that TravaAliquota has zeroed; it has to be entered
// or calculated again.
void AbreAliquota(TEditImposto* Aliquota) {
  if (!Aliquota) return;
  Aliquota->Color = clWindow;
  Aliquota->SetEnabled(true);
}

// A locked rate takes its value with it.
void TravaAliquota(TEditImposto* Aliquota, TEditImposto* Valor) {
  if (Aliquota) {
    Aliquota->Color = clMenu;
    Aliquota->SetEnabled(false);
  }
  ZeraCampo(Aliquota);
  ZeraCampo(Valor);
}

void MostraLiberado(TEditImposto* Valor, bool Liberado) {
  if (!Valor) return;
  // The edit is made read-only, not disabled, so a blocked value can still be focused and copied.
  Valor->ReadOnly = !Liberado;
  Valor->Color = Liberado ? clLiberado : clBtnFace;
  Valor->Font.Color = Liberado ? clBlack : clTextoBloqueado;
}

// Disabling the box also unticks it, so callers must run this before they read Checked. Enabling
// never ticks it. Libera must not be null here; the callers test that.
void HabilitaLibera(TDBCheckBox* Libera, bool Habilita) {
  Libera->SetEnabled(Habilita);
  if (!Habilita && Libera->Checked()) Libera->SetChecked(false);
}

void Erro(const std::string& Mensagem) { MessageDlg(Mensagem, mtError, {mbOK}); }

}  // namespace

// Applies the state of the checkbox to the value edit. Without a checkbox the edit is left as it
// is, and the result is true either way.
bool LiberaCampo(TEditImposto* Valor, TDBCheckBox* Libera) {
  if (Libera) MostraLiberado(Valor, Libera->Checked());
  return true;
}

bool LiberaValorISS(TEditImposto* Base, TEditImposto* Aliquota, TEditImposto* Valor,
                    TDBCheckBox* Libera) {
  if (!Libera) return true;
  // The value can be typed by hand only once base and rate are both above zero. Base 1000 with
  // rate 5 enables the box; base 1000 with rate 0 disables and unticks it, and the value becomes
  // read-only.
  const bool informados = ValorDoCampo(Base) > 0 && ValorDoCampo(Aliquota) > 0;
  HabilitaLibera(Libera, informados);
  MostraLiberado(Valor, informados && Libera->Checked());
  return true;
}

// Returns false only for a situation that is not registered. The messages about a zero rate or
// value are shown without changing the result, so a caller cannot learn of them from it.
// MostraMensagem turns those messages on and also affects whether the rate is locked.
bool ValidaSituacaoTributariaICMS(const std::string& CST, bool MostraMensagem,
                                  TEditImposto* Aliquota, double Transferencia, TEditImposto* Valor,
                                  TDBCheckBox* Libera, const std::string& CategoriaEntrada,
                                  double RegimeEspecial) {
  auto categoria = NovaQuery(kSqlRessarcimentoST);
  // A blank or non-numeric category becomes 0. If no category matches, ressarcimento is 0 and the
  // rate and value checks below stay on.
  categoria->ParamByName("sequencial_categoria_entrada")
      .SetAsFloat(StrToFloatDef(Trim(CategoriaEntrada), 0));
  categoria->Open();
  const double ressarcimento =
      categoria->IsEmpty() ? 0 : ValorOuZero(categoria->Fields(0)->Value());

  auto situacao = NovaQuery(kSqlSituacaoICMS);
  situacao->ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(CST);
  situacao->Open();
  if (situacao->IsEmpty()) {
    Erro("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    return false;
  }
  const double tipo = ValorOuZero(situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value());
  const double diferimento = ValorOuZero(situacao->FieldByName("DIFERIMENTO")->Value());

  // A category with ressarcimento skips both messages. Otherwise, for tipo 1, the rate is checked
  // first, and a zero value is accepted when there is a diferimento: rate 18, value 0 and
  // diferimento 1 give no message, while diferimento 0 gives the second one.
  if (ressarcimento == 0 && tipo == 1 && MostraMensagem) {
    if (ValorDoCampo(Aliquota) <= 0)
      Erro("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    else if (ValorDoCampo(Valor) <= 0 && diferimento == 0)
      Erro("O valor de ICMS deve ser maior que zero. Por favor verifique!");
  }

  // A transfer or a special regime may still carry ICMS on "090", the
  // situation of other operations.
  const bool especial = Transferencia == 1 || RegimeEspecial == 1;
  const bool outras = especial && CST == "090";
  // Tipo 1 always opens the rate. For another tipo, an ordinary entry is locked and zeroed only
  // when MostraMensagem is false, so a checking call does not wipe what was typed. A transfer or
  // special regime is locked in both modes, unless the situation is "090", which keeps the rate
  // open.
  if (tipo == 1)
    AbreAliquota(Aliquota);
  else if (!MostraMensagem && Transferencia == 0 && RegimeEspecial == 0)
    TravaAliquota(Aliquota, Valor);
  else if (especial && !outras)
    TravaAliquota(Aliquota, Valor);
  else
    AbreAliquota(Aliquota);

  // The box must be updated before Checked is read: when releasing is not permitted it has just
  // been unticked, and the value edit is made read-only to match.
  if (Libera) {
    const bool permite = tipo == 1 || outras;
    HabilitaLibera(Libera, permite);
    MostraLiberado(Valor, permite && Libera->Checked());
  }
  return true;
}

// Unlike the ICMS check, a zero rate or value makes this one return false, and it does so at once,
// leaving the edits and the checkbox as they were.
bool ValidaSituacaoTributariaIPI(const std::string& CST, bool MostraMensagem,
                                 TEditImposto* Aliquota, TEditImposto* Valor, TDBCheckBox* Libera) {
  auto situacao = NovaQuery(kSqlSituacaoIPI);
  situacao->ParamByName("CODIGO_SITUACAO_IPI").SetAsString(CST);
  situacao->Open();
  if (situacao->IsEmpty()) {
    Erro("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
    return false;
  }
  if (situacao->FieldByName("OPERACAO")->AsString() != "E") {
    Erro(
        "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
    return false;
  }
  const double tipo = ValorOuZero(situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value());
  const bool aliquotaZero =
      ValorOuZero(situacao->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->Value()) != 0;
  // Tipo 1 flagged as taxed at rate zero is not held to the "greater than zero" checks, since a
  // zero rate is what it is expected to have.
  const bool tributado = tipo == 1 && !aliquotaZero;
  if (tributado && MostraMensagem) {
    if (ValorDoCampo(Aliquota) <= 0) {
      Erro("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
    if (ValorDoCampo(Valor) <= 0) {
      Erro("O valor de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
  }
  // Locking also zeroes the rate and the value, so it happens only when MostraMensagem is false. A
  // checking call keeps the rate open even for a situation that is not taxed.
  if (tributado || MostraMensagem)
    AbreAliquota(Aliquota);
  else
    TravaAliquota(Aliquota, Valor);
  if (Libera) {
    HabilitaLibera(Libera, tipo == 1);
    MostraLiberado(Valor, tipo == 1 && Libera->Checked());
  }
  return true;
}

// One situation governs both contributions, so PIS and COFINS are checked, locked and opened
// together. A CST that is not registered returns before any edit or checkbox is touched.
bool ValidaSituacaoTributariaPISCOFINS(const std::string& CST, bool MostraMensagem,
                                       TEditImposto* AliquotaPIS, TEditImposto* ValorPIS,
                                       TEditImposto* AliquotaCOFINS, TEditImposto* ValorCOFINS,
                                       TDBCheckBox* LiberaPIS, TDBCheckBox* LiberaCOFINS) {
  auto situacao = NovaQuery(kSqlSituacaoPISCOFINS);
  situacao->ParamByName("CODIGO_SITUACAO_PIS_COFINS").SetAsString(CST);
  situacao->Open();
  if (situacao->IsEmpty()) {
    Erro("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    return false;
  }
  const double tipo = ValorOuZero(situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value());
  const bool aliquotaZero =
      ValorOuZero(situacao->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->Value()) != 0;

  // The result becomes true only in the branches below that lock or open the rates. A tipo other
  // than 1, 2 or 3, without the rate-zero flag, therefore returns false without a message.
  bool resultado = false;
  // Set once a message has been shown; the rates are then left as they are, so the user can
  // correct what was refused.
  bool mostrou = false;
  if (situacao->FieldByName("OPERACAO")->AsString() != "E") {
    Erro(
        "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
        "Favor verifique!");
    mostrou = true;
  } else if (tipo == 1 && !aliquotaZero && MostraMensagem) {
    // One of the two being zero is enough to refuse: PIS 1.65 with COFINS 0 shows the rate
    // message. The values are looked at only when both rates are filled in.
    if (ValorDoCampo(AliquotaPIS) <= 0 || ValorDoCampo(AliquotaCOFINS) <= 0) {
      Erro("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
      mostrou = true;
    } else if (ValorDoCampo(ValorPIS) <= 0 || ValorDoCampo(ValorCOFINS) <= 0) {
      Erro("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
      mostrou = true;
    }
  }
  if (!mostrou) {
    // The rate-zero flag is tested before tipo, so tipo 1 with the flag is locked and zeroed here
    // and not opened by the next branch. This applies whatever MostraMensagem is.
    if (tipo == 2 || aliquotaZero) {
      TravaAliquota(AliquotaPIS, ValorPIS);
      TravaAliquota(AliquotaCOFINS, ValorCOFINS);
      resultado = true;
    } else if (tipo == 1 || tipo == 3) {
      AbreAliquota(AliquotaPIS);
      AbreAliquota(AliquotaCOFINS);
      resultado = true;
    }
  }

  const bool permite = tipo == 1 || tipo == 3;
  // Runs after a refusal too, so the checkboxes follow the situation in every case where it was
  // found. Each box is optional, and HabilitaLibera comes first because it may untick the box read
  // on the next line.
  for (auto [libera, valor] :
       {std::pair{LiberaPIS, ValorPIS}, std::pair{LiberaCOFINS, ValorCOFINS}}) {
    if (!libera) continue;
    HabilitaLibera(libera, permite);
    MostraLiberado(valor, libera->Checked());
  }
  return resultado;
}

// An unknown CFOP and one that is not for entries are both refused, each with its own message.
bool ValidaCFOPEntrada(double CFOP) {
  auto q = NovaQuery(kSqlCFOPEntrada);
  q->ParamByName("codigo_natureza_operacao").SetAsFloat(CFOP);
  q->Open();
  if (q->IsEmpty()) {
    Erro("É necessário informar um CFOP válido! Por favor verifique!");
    return false;
  }
  if (q->FieldByName("operacao")->AsString() != "E") {
    Erro("O CFOP informado não é de Entrada! Por favor, verifique! ");
    return false;
  }
  return true;
}

namespace {

// Shared by the credit type and credit base checks, which differ in their statement and in the
// start of the refusal text. Besides checking, it writes the credit's description to the bound
// field; Descricao may be null or have no field, and then only the check is done.
bool ValidaCreditoPISCOFINS(const char* SQL, const std::string& Recusa, TDBControlLink* Descricao,
                            double CFOP, double Credito) {
  auto q = NovaQuery(SQL);
  q->ParamByName("codigo_natureza_operacao").SetAsFloat(CFOP);
  q->ParamByName("codigo_credito").SetAsFloat(Credito);
  q->Open();
  TField* campo = Descricao ? Descricao->Field() : nullptr;
  // The field is about to be written in both outcomes, so the dataset is asked to go into edit
  // mode before the result is looked at.
  if (campo) Descricao->DataLink().Edit();
  if (!q->IsEmpty()) {
    if (campo) campo->SetAsString(q->FieldByName("Descrição")->AsString());
    return true;
  }
  // Clears the description so that the text of an earlier, accepted code does not stay beside a
  // refused one.
  if (campo) campo->SetAsString("");
  // The CFOP completes the sentence passed in, as in "Tipo de Crédito não permitido para o CFOP
  // 1102! ".
  Erro(Recusa + FloatToStr(CFOP) + "! ");
  return false;
}

}  // namespace

bool ValidaTipoCreditoPISCOFINS(TDBControlLink* Descricao, double CFOP, double TipoCredito) {
  return ValidaCreditoPISCOFINS(kSqlTipoCredito, "Tipo de Crédito não permitido para o CFOP ",
                                Descricao, CFOP, TipoCredito);
}

bool ValidaBaseCreditoPISCOFINS(TDBControlLink* Descricao, double CFOP, double BaseCredito) {
  return ValidaCreditoPISCOFINS(kSqlBaseCredito, "Base de Crédito não permitido para o CFOP ",
                                Descricao, CFOP, BaseCredito);
}

// Refuses only when the supplier is known to be an individual, tipo_entidade "F", and the
// situation does not permit individuals. If the supplier or the situation is not found, the result
// is true, so their existence has to be checked elsewhere.
bool ValidaPISCOFINSPessoaFisica(const std::string& CST, double Fornecedor) {
  auto q = NovaQuery(kSqlPessoaFisica);
  q->ParamByName("codigo_fornecedor").SetAsFloat(Fornecedor);
  q->ParamByName("codigo_situacao_pis_cofins").SetAsString(CST);
  q->Open();
  if (q->IsEmpty() || q->FieldByName("tipo_entidade")->AsString() != "F") return true;
  if (ValorOuZero(q->FieldByName("permite_pessoa_fisica")->Value()) != 0) return true;
  Application().MessageBox("Situação Tributária " + CST +
                               " de Pis/Cofins não permitida para pessoa física!\r"
                               "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no "
                               "cadastro de Situação Tributária de Pis/Cofins.",
                           "..:: Atenção ::..", MB_OK | MB_ICONWARNING);
  return false;
}

// Splits the full ICMS into the part still due and the part relieved. With base 1000, rate 18 and
// relief 10, the reduced base is 900, the ICMS is 162, the full tax is 180 and the relieved amount
// is 18. The rates are percentages, not fractions.
void CalculaICMSDesonerado(double& ValorICMS, double& ValorDesonerado, double Base, double Aliquota,
                           double AliquotaDesoneracao) {
  const double baseReduzida = Base - Base * AliquotaDesoneracao / 100;
  const double icms = baseReduzida * Aliquota / 100;
  const double cheio = Base * Aliquota / 100;
  // Both results are rounded here, at the end, from unrounded amounts; the difference does not use
  // the rounded ICMS. Exact halves go to the even cent, so 0.125 becomes 0.12.
  ValorICMS = RoundHalfEven(icms, 2);
  ValorDesonerado = RoundHalfEven(cheio - icms, 2);
}

// Returns the calculation form of the best-ranked candidate. An argument of 0 for the
// establishment, classification or CFOP widens the search, since it matches rules that name any
// value there; the states, the category and the entry date must always fit the rule.
std::string BuscaFormaCalculoDifal(const std::string& CSTICMS, const std::string& UFOrigem,
                                   const std::string& UFDestino, double Fornecedor, double Material,
                                   double CategoriaEntrada, double NaturezaEstabelecimento,
                                   double EnquadramentoEstabelecimento, double ClassificacaoFiscal,
                                   double CFOP, TDateTime DataEntrada) {
  // Stays "N" unless the configuration row exists, its start column is filled in and its flag is
  // above 0. With "N" the first part of the union returns nothing, and only the classification's
  // exception and the supplier can answer.
  std::string regraAutomatica = "N";
  {
    auto config = NovaQuery(kSqlRegraAutomatica);
    config->Open();
    if (!config->IsEmpty() &&
        !Trim(config->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->AsString()).empty() &&
        ValorOuZero(config->FieldByName("ATIVA_NOTA_ENTRADA_UNIFICADA")->Value()) > 0)
      regraAutomatica = "S";
  }
  // The lowest ordem wins. A rule naming nature and classification ranks 2 and beats one naming
  // only the classification, which ranks 5; even a rule naming none of the three ranks 7, ahead of
  // the exception at 9 and the supplier at 10.
  auto q = NovaQuery(kSqlFormaCalculoDifal);
  q->ParamByName("regra_automatica").SetAsString(regraAutomatica);
  q->ParamByName("uf_origem").SetAsString(UFOrigem);
  q->ParamByName("uf_destino").SetAsString(UFDestino);
  q->ParamByName("sequencial_categoria_entrada").SetAsFloat(CategoriaEntrada);
  q->ParamByName("data_entrada").SetAsDateTime(DataEntrada);
  q->ParamByName("natureza_estabelecimento").SetAsFloat(NaturezaEstabelecimento);
  q->ParamByName("enquadramento_estabelecimento").SetAsFloat(EnquadramentoEstabelecimento);
  q->ParamByName("id_classificacao_fiscal").SetAsFloat(ClassificacaoFiscal);
  q->ParamByName("codigo_natureza_operacao").SetAsFloat(CFOP);
  q->ParamByName("codigo_situacao_tributaria").SetAsString(CSTICMS);
  q->ParamByName("codigo_material").SetAsFloat(Material);
  q->ParamByName("codigo_fornecedor").SetAsFloat(Fornecedor);
  q->Open();
  // Reached when no rule matched, the material's classification has no exception and the supplier
  // was not found either.
  if (q->IsEmpty()) return "U";
  return q->FieldByName("DIFAL_FORMA_CALCULO")->AsString();
}

// The rates are passed as Variants so that a null reaches the statement, whose NVL turns it into
// 0.
double CalculaDiferencialAliquota(const Variant& AliquotaICMS, const Variant& AliquotaICMSOrigem) {
  auto q = NovaQuery(kSqlDiferencialAliquota);
  q->ParamByName("ALIQUOTA_ICMS").SetValue(AliquotaICMS);
  q->ParamByName("ALIQUOTA_ICMS_ORIGEM").SetValue(AliquotaICMSOrigem);
  q->Open();
  return ValorOuZero(q->Fields(0)->Value());
}

// The formula is in the database package, not here. The typed base and the flag that releases it
// are both handed over, and the choice between typed and calculated base is made there.
double CalculaBaseDifal(const std::string& Forma, double ValorMercadoria,
                        double DiferencialAliquota, double AliquotaEstadoOrigem,
                        double AliquotaICMSInterno, double LiberaBase, double BaseDigitada) {
  auto q = NovaQuery(kSqlBaseDifal);
  q->ParamByName("p_forma_calculo_difal").SetAsString(Forma);
  q->ParamByName("p_valor_mercadoria").SetAsFloat(ValorMercadoria);
  q->ParamByName("p_diferencial_aliquota").SetAsFloat(DiferencialAliquota);
  q->ParamByName("p_aliquota_estado_origem").SetAsFloat(AliquotaEstadoOrigem);
  q->ParamByName("p_aliquota_icms_interno").SetAsFloat(AliquotaICMSInterno);
  q->ParamByName("p_libera_base_dif_aliquota").SetAsFloat(LiberaBase);
  q->ParamByName("p_base_diferencial_aliquota").SetAsFloat(BaseDigitada);
  q->Open();
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

// BaseDifal should be the base that CalculaBaseDifal returned for the same form and rates, as
// CalculaDifal does; the package takes it as an input and is not asked here to work it out again.
double CalculaValorDifal(const std::string& Forma, double ValorMercadoria,
                         double DiferencialAliquota, double AliquotaEstadoOrigem,
                         double AliquotaICMSInterno, double BaseDifal) {
  auto q = NovaQuery(kSqlValorDifal);
  q->ParamByName("p_forma_calculo_difal").SetAsString(Forma);
  q->ParamByName("p_valor_mercadoria").SetAsFloat(ValorMercadoria);
  q->ParamByName("p_base_diferencial_aliquota").SetAsFloat(BaseDifal);
  q->ParamByName("p_diferencial_aliquota").SetAsFloat(DiferencialAliquota);
  q->ParamByName("p_aliquota_icms_interno").SetAsFloat(AliquotaICMSInterno);
  q->ParamByName("p_aliquota_estado_origem").SetAsFloat(AliquotaEstadoOrigem);
  q->Open();
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

void CalculaDifal(const std::string& Forma, double& ValorDifal, double& BaseDifal,
                  double ValorMercadoria, double DiferencialAliquota, double AliquotaEstadoOrigem,
                  double AliquotaICMSInterno, double LiberaBase, double BaseDigitada) {
  // Both outputs are cleared first, so if a query raises, the caller is not left with figures from
  // an earlier calculation. BaseDigitada comes by value and survives this even when the caller
  // passes the same variable for it and for BaseDifal.
  ValorDifal = 0;
  BaseDifal = 0;
  BaseDifal = CalculaBaseDifal(Forma, ValorMercadoria, DiferencialAliquota, AliquotaEstadoOrigem,
                               AliquotaICMSInterno, LiberaBase, BaseDigitada);
  // Must follow the base calculation, since BaseDifal is one of its inputs; run earlier, it would
  // work on a base of 0.
  ValorDifal = CalculaValorDifal(Forma, ValorMercadoria, DiferencialAliquota, AliquotaEstadoOrigem,
                                 AliquotaICMSInterno, BaseDifal);
}

namespace {

// A line with a null origem counts as automatic and is deleted too; lines with any other origem
// are kept.
constexpr const char* kSqlApagaAutomaticas = R"sql(
delete /*PRG# 4488*/ vorta_mat.tributacao_entrada where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
  and nvl(origem,'A') = 'A'
)sql";

// Without the routine's own COMMIT: the caller's save decides where the
// lines are committed.
constexpr const char* kSqlGeraTributacao = R"sql(
BEGIN vorta_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota); END;
)sql";

}  // namespace

void RegeraTributacaoNotaEntrada(const Variant& SequencialNota) {
  // The deletion has to come first: run after the generation, it would remove every new line whose
  // origem is 'A' or null. If it raises, the generation does not run.
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlApagaAutomaticas, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
    ExecutaSQL(kSqlGeraTributacao, {{"sequencial_nota", SequencialNota}});
  });
}

namespace {

// A row needs the warehouse to belong to the company and the material to have a stock record in
// it. ativo comes from that stock record, so it tells whether this material is active in this
// warehouse, not whether the warehouse itself is.
constexpr const char* kSqlAlmoxarifado = R"sql(
SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo
  FROM VORTA_MAT.v_Almoxarifado A, vorta_mat.estoque E
 WHERE codigo_empresa = :codigo_empresa
   AND A.codigo_almoxarifado = E.codigo_almoxarifado
   AND E.codigo_material = :codigo_material
   AND A.codigo_almoxarifado = :codigo_almoxarifado
)sql";

}  // namespace

// Returns the warehouse's name when it may be used, and an empty string after showing the reason
// when it may not, so callers test the text for emptiness.
std::string ValidaAlmoxarifadoNotaEntrada(double codigo_almoxarifado, double codigo_empresa,
                                          double codigo_material) {
  auto q = AbreQuery(kSqlAlmoxarifado, {{"codigo_empresa", Variant(codigo_empresa)},
                                        {"codigo_material", Variant(codigo_material)},
                                        {"codigo_almoxarifado", Variant(codigo_almoxarifado)}});
  // The query returns nothing both for the wrong company and for a material without stock there,
  // which is why the message names the two possibilities.
  if (q->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + FloatToStr(codigo_almoxarifado) +
                   " não pertence a empresa " + FloatToStr(codigo_empresa) +
                   ", ou não pertence ao material " + FloatToStr(codigo_material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
    return "";
  }
  if (ValorOuZero(q->FieldByName("ATIVO")->Value()) == 0) {
    MessageDlg("Operação não permitida! Almoxarifado " + FloatToStr(codigo_almoxarifado) +
                   " desativado para o Material " + FloatToStr(codigo_material) +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return "";
  }
  return q->FieldByName("NOME")->AsString();
}

}  // namespace vorta
