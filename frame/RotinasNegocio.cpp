#include "frame/RotinasNegocio.h"

#include <vector>

#include "frame/RotinasBD.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.Assign(linhas);
  return query;
}

double Centavos(double valor) { return RoundHalfEven(valor, 2); }

}  // namespace

void AjustaRateioItemEntrada(double& RateioDesconto, double& RateioAcessorias, double ValorItem,
                             double DescontoNota, double AcessoriasNota, double SequencialItem,
                             double SequencialNota) {
  (void)ValorItem;
  if (!(DescontoNota > 0 || AcessoriasNota > 0)) return;
  auto outros = NovaQuery({"select nvl(sum(i.desconto_nota),0) desconto_nota,",
                           "       nvl(sum(i.despesas_acessorias),0) despesas_acessorias",
                           "  from vorta_mat.item_entrada i",
                           " where i.sequencial_nota_entrada = :sequencial_nota_entrada",
                           "   and i.sequencial_item_entrada <> :sequencial_item_entrada"});
  outros->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
  outros->ParamByName("sequencial_item_entrada").SetAsFloat(SequencialItem);
  outros->Open();
  if (outros->IsEmpty()) return;
  const double diferencaDesconto =
      DescontoNota - (outros->FieldByName("desconto_nota")->AsFloat() + RateioDesconto);
  const double diferencaAcessorias =
      AcessoriasNota - (outros->FieldByName("despesas_acessorias")->AsFloat() + RateioAcessorias);
  if (Centavos(diferencaDesconto) == 0 && Centavos(diferencaAcessorias) == 0) return;
  auto maior = NovaQuery({"select i.sequencial_item_entrada from vorta_mat.item_entrada i",
                          " where i.sequencial_nota_entrada = :sequencial_nota_entrada",
                          " order by valor_total desc"});
  maior->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
  maior->Open();
  if (maior->IsEmpty() || maior->Fields(0)->AsFloat() != SequencialItem) return;
  RateioDesconto = Centavos(RateioDesconto + diferencaDesconto);
  RateioAcessorias = Centavos(RateioAcessorias + diferencaAcessorias);
}

void CalculaICMSItemEntrada(double& Aliquota, double& Reducao, double& Base, double Diferimento,
                            int SituacaoEspecial, int IgnoraDesconto, double SequencialItem,
                            double SequencialNota, int CalculaValor, int AtualizaBase,
                            double& ValorICMS, double& RateioAcessorias, double& RateioDesconto,
                            int AjustaRateio, int TipoTributacao, double IPINaBase, double Frete,
                            double AcessoriasNota, double TotalNota, double ValorItem,
                            double DescontoNota) {
  RateioDesconto = 0;
  RateioAcessorias = 0;
  const double participacao = TotalNota != 0 ? ValorItem * 100 / TotalNota : 0;
  if (DescontoNota > 0) RateioDesconto = Centavos(participacao * DescontoNota / 100);
  if (AcessoriasNota > 0) RateioAcessorias = Centavos(AcessoriasNota * participacao / 100);
  if (AjustaRateio == 1)
    AjustaRateioItemEntrada(RateioDesconto, RateioAcessorias, ValorItem, DescontoNota,
                            AcessoriasNota, SequencialItem, SequencialNota);

  const double soma = ValorItem + IPINaBase + RateioAcessorias + Frete;
  const double desconto = IgnoraDesconto == 1 ? 0 : RateioDesconto;

  if (TipoTributacao != 1 && SituacaoEspecial == 0) {
    Aliquota = 0;
    Reducao = 0;
    if (Base == 0 || AtualizaBase == 1) Base = Centavos(soma - desconto);
    if (CalculaValor == 1) ValorICMS = 0;
    return;
  }
  if (TipoTributacao != 1) {
    ValorICMS = Centavos(Base * Aliquota / 100) * (1 - Diferimento / 100);
    return;
  }
  if ((Base == 0 || AtualizaBase == 1) && ValorItem > 0) {
    if (IgnoraDesconto == 1) {
      const double reducao = Centavos(soma * Reducao / 100);
      Base = Centavos(soma - reducao);
    } else {
      const double reducao = Centavos(Reducao * (soma - RateioDesconto) / 100);
      Base = Centavos(soma - RateioDesconto - reducao);
    }
  }
  if (CalculaValor != 1) return;
  const Variant pais = ValorConfiguracao("codigo_pais_empresa");
  if (pais.IsNull() || pais.AsFloat() != 5860) {
    ValorICMS = Centavos(Base * Aliquota / 100);
  } else {
    // There the tax is inside the price: it is taken out of the base, in
    // whole units when the note is in the national currency.
    auto nota = NovaQuery({"select codigo_indice from vorta_mat.nota_entrada",
                           " where sequencial_nota_entrada = :sequencial_nota_entrada"});
    nota->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
    nota->Open();
    const Variant moeda = ValorConfiguracao("moeda_nacional");
    const bool inteiro = !nota->IsEmpty() && !nota->Fields(0)->IsNull() && !moeda.IsNull() &&
                         nota->Fields(0)->AsFloat() == moeda.AsFloat();
    const int casas = inteiro ? 0 : 2;
    Base = RoundHalfEven(Base, casas);
    ValorICMS = Aliquota == 0 ? 0 : RoundHalfEven(Base / ((Aliquota + 100) / Aliquota), casas);
    Base = Base - ValorICMS;
  }
  ValorICMS = ValorICMS * (1 - Diferimento / 100);
}

bool CNPJValido(const std::string& CNPJ) {
  auto q = NovaQuery({"select /*PRG#4370*/ vorta_mat.cnpj(:cnpj) \"valido\" from dual"});
  q->ParamByName("cnpj").SetAsString(CNPJ);
  q->Open();
  return q->Fields(0)->AsString() != "N" && CNPJ != "99.999.999/9999-99";
}

bool ValidaCategoriaPedido(int Categoria) {
  if (Categoria == 0) return true;
  auto q =
      NovaQuery({" Select Ativa from vorta_ven.categoria_pedido where "
                 "sequencial_categoria_pedido = :sequencial_categoria_pedido"});
  q->ParamByName("sequencial_categoria_pedido").SetAsInteger(Categoria);
  q->Open();
  if (q->IsEmpty()) {
    Application().MessageBox("Categoria não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
    return false;
  }
  if (q->FieldByName("Ativa")->AsInteger() == 0) {
    Application().MessageBox("Atenção! Esta categoria está desativada!", "Atenção",
                             MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

}  // namespace vorta
