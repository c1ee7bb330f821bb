#include "layouts/notas_saida/U_ImpressaoNotaSaidaAvulsaServicoKantremo.h"

#include <algorithm>
#include <string>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

namespace {

// The note's electronic document waits for authorisation again once its
// form is printed, in the run's transaction (a caller's when it holds one).
const std::vector<std::string> kSituacaoNfe = {
    " UPDATE vorta_nfe.nota_fiscal t", "    SET t.situacao = 'A' ",
    "  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal ",
    "                                 FROM vorta_mat.nota_saida s  ",
    "                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) "};

const char* const kMascaraValorKantremo = "###,###,##0.00";
const char* const kMascaraQuantidade = "00#.###";

// The item area runs from line 22 to 45; observations from 47, taxes on 54.
constexpr int kPrimeiraLinhaItens = 22;
constexpr int kUltimaLinhaItens = 45;
constexpr int kLinhaObservacoes = 47;
constexpr int kLinhaImpostos = 54;
constexpr size_t kLarguraDescricao = 84;
constexpr size_t kFatiasDescricao = 4;
constexpr size_t kLarguraObservacao = 140;

class TImpressaoKantremo {
 public:
  TImpressaoKantremo(TF_Nota_Avulsa& form, TRDprint& rd) : form_(form), rd_(rd) {}

  void Executa() {
    rd_.TamanhoQteLinhas = 64;
    rd_.TamanhoQteColunas = 165;
    rd_.TamanhoQteLPP = Oito;
    rd_.FonteTamanhoPadrao = S20cpp;
    rd_.UsaGerenciadorImpr = true;
    rd_.Abrir();
    if (!rd_.Setup()) {
      rd_.Descartar();
      Abort();
    }
    TQuery& notas = *form_.Q_NotaSaida;
    notas.Close();
    notas.Open();
    notas.First();
    // The situations set go with the run's job: a note failing halfway
    // drops the job and leaves every note of the run as it was.
    EntregaNaTransacao(rd_, [&] {
      while (!notas.Eof()) {
        ImprimeNota();
        notas.Next();
        if (!notas.Eof()) rd_.Novapagina();
      }
      notas.Close();
    });
  }

 private:
  std::string Texto(const char* campo) const {
    return form_.Q_NotaSaida->FieldByName(campo)->AsString();
  }

  std::string Documento() const {
    return PontuaDocumento(Texto("CNPJ_CLIENTE"), Texto("TIPO_PESSOA") == "J");
  }

  // A new page with the header once the item area is full; the first
  // header of a note goes on the page already started.
  void ImprimeCabecalhoNota() {
    if (linha_ <= kUltimaLinhaItens) return;
    if (cabecalhoImpresso_) rd_.Novapagina();
    TQuery& n = *form_.Q_NotaSaida;
    rd_.Imp(13, 2, AlinhaEsquerda(Texto("DESCRICAO_NATUREZA_OPERACAO"), 30));
    rd_.Imp(13, 42, Texto("CODIGO_NATUREZA_OPERACAO"));
    rd_.Imp(13, 60, FormatDateTime("dd/mm/yyyy", n.FieldByName("DATA_EMISSAO")->AsDateTime()));
    rd_.ImpF(13, 140, Texto("NOTA_SAIDA"), {comp17});
    // A client's address or town as long as the register keeps them ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd_, {{{16, 13}, Texto("NOME_CLIENTE")},
                         {{17, 13}, Texto("ENDERECO_CLIENTE")},
                         {{17, 100}, Texto("CIDADE_CLIENTE")},
                         {{17, 150}, Texto("UF_CLIENTE")},
                         {{18, 13}, Documento()},
                         {{18, 75}, Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
    linha_ = kPrimeiraLinhaItens;
  }

  void ImprimeItens() {
    TQuery& itens = *form_.Q_Itens;
    itens.Close();
    itens.ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(form_.Q_NotaSaida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    itens.Open();
    linha_ = kPrimeiraLinhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      const std::string descricao =
          TextoEmUmaLinha(TiraCaracteresEspeciais(itens.FieldByName("DESCRICAO")->AsString()));
      rd_.Imp(linha_, 1, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO")->AsString(), 7));
      const double quantidade = itens.FieldByName("QUANTIDADE")->AsFloat();
      if (quantidade != 0)
        rd_.Imp(linha_, 20, AlinhaDireita(FormatFloat(kMascaraQuantidade, quantidade), 7));
      rd_.Imp(linha_, 31, AlinhaEsquerda(descricao.substr(0, kLarguraDescricao), 84));
      for (size_t fatia = 1;
           fatia < kFatiasDescricao && descricao.size() > fatia * kLarguraDescricao; ++fatia) {
        ++linha_;
        ImprimeCabecalhoNota();
        rd_.Imp(linha_, 31, descricao.substr(fatia * kLarguraDescricao, kLarguraDescricao));
      }
      rd_.Imp(linha_, 124,
              AlinhaDireita(FormatFloat(kMascaraValorKantremo,
                                        itens.FieldByName("VALOR_UNITARIO")->AsFloat()),
                            10));
      rd_.Imp(
          linha_, 150,
          AlinhaDireita(
              FormatFloat(kMascaraValorKantremo, itens.FieldByName("VALOR_TOTAL")->AsFloat()), 10));
      ++linha_;
      ImprimeCabecalhoNota();
    }
    itens.Close();
  }

  // Each slice of the body observation starts a line of its own, so that
  // the second and third do not print over the first.
  void ImprimeObservacoes() {
    linha_ = std::max(linha_, kLinhaObservacoes);
    TField* campo = form_.Q_NotaSaida->FieldByName("OBSERVACOES_CORPO");
    if (campo->IsNull()) return;
    const std::string texto = campo->AsString();
    int corpo = 0;
    for (size_t fatia = 0; fatia < 3 && fatia * kLarguraObservacao < texto.size(); ++fatia) {
      std::string pedaco = texto.substr(fatia * kLarguraObservacao, kLarguraObservacao);
      if (fatia == 0) pedaco = AlinhaEsquerda(pedaco, static_cast<int>(kLarguraObservacao));
      ImprimeLinhasTexto(rd_, 2, pedaco, linha_, corpo);
      ++linha_;
    }
  }

  void ImprimeImpostos() {
    linha_ = std::max(linha_, kLinhaImpostos);
    TQuery& t = *form_.Q_Tributacao;
    t.Close();
    t.ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(form_.Q_NotaSaida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    t.Open();
    auto valor = [&](const char* c) { return t.IsEmpty() ? 0.0 : t.FieldByName(c)->AsFloat(); };
    rd_.Imp(linha_, 30,
            AlinhaDireita(FormatFloat(kMascaraValorKantremo, valor("BASE_CALCULO")), 7));
    rd_.Imp(linha_, 48, AlinhaDireita(FormatFloat(kMascaraQuantidade, valor("ALIQUOTA")), 7));
    rd_.Imp(linha_, 79,
            AlinhaDireita(FormatFloat(kMascaraValorKantremo, valor("IMPOSTO_DEBITADO")), 10));
    t.Close();
    rd_.Imp(linha_, 150,
            AlinhaDireita(FormatFloat(kMascaraValorKantremo,
                                      form_.Q_NotaSaida->FieldByName("VALOR_TOTAL")->AsFloat()),
                          10));
  }

  void ImprimeNota() {
    cabecalhoImpresso_ = false;
    linha_ = kUltimaLinhaItens + 10;
    ImprimeCabecalhoNota();
    cabecalhoImpresso_ = true;
    ImprimeItens();
    ImprimeObservacoes();
    ImprimeImpostos();
    Owned<TQuery> situacao = NovaQuery(kSituacaoNfe);
    situacao->ParamByName("sequencial_nota_saida")
        .SetValue(form_.Q_NotaSaida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    situacao->ExecSQL();
  }

  TF_Nota_Avulsa& form_;
  TRDprint& rd_;
  int linha_ = 0;
  bool cabecalhoImpresso_ = false;
};

}  // namespace

void ImpressaoNotaSaidaAvulsaServicoKantremo(TF_Nota_Avulsa* Form, TRDprint* RD) {
  TImpressaoKantremo(*Form, *RD).Executa();
}

}  // namespace vorta
