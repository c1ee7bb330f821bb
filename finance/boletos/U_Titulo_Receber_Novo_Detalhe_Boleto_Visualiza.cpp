/*
 * Builds a form that shows one generated title as a set of labelled, data-bound fields. The
 * constructor does all the work: it walks a list of column and label pairs, creates an edit and
 * its label for each, then hides three inherited buttons. The values come from the data source the
 * caller passes, which this code neither opens nor moves, so the fields follow whatever row that
 * source stands on.
 */
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include "frame/ConstroiTela.h"

namespace vorta {

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(
    TComponent* owner, TDataSource* Gerado)
    : TF_Consult_Form5(owner) {
  Caption = "Detalhes Título Receber";
  // The column name serves twice, as the field to bind and as the end of the component names:
  // VALOR gives DBEdit_VALOR and lbl_VALOR. A column listed twice would repeat both names.
  for (auto [campo, rotulo] : {std::pair{"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                               std::pair{"RAZAO_SOCIAL_EMPRESA_ORIGEM", "Local"},
                               std::pair{"RAZAO_SOCIAL_EMPRESA", "Empresa"},
                               std::pair{"DESCRICAO_ESPECIE_TITULO", "Espécie"},
                               std::pair{"NUMERO_TITULO", "Número"},
                               std::pair{"RAZAO_SOCIAL_CLIENTE", "Cliente"},
                               std::pair{"EMITENTE", "Emitente"},
                               std::pair{"RAZAO_SOCIAL_REPRESENTANTE", "Agente"},
                               std::pair{"DESCRICAO_EMPENHO", "Empenho"},
                               std::pair{"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"},
                               std::pair{"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"},
                               std::pair{"NOME_BANCO", "Banco"},
                               std::pair{"NOME_CONTA_CORRENTE", "Conta Corrente"},
                               std::pair{"DATA_EMISSAO", "Emissão"},
                               std::pair{"DATA_VENCIMENTO_ORIGINAL", "Vencimento Original"},
                               std::pair{"DATA_VENCIMENTO", "Vencimento"},
                               std::pair{"DESCRICAO_INDICE", "Moeda"},
                               std::pair{"VALOR", "Valor"},
                               std::pair{"MULTA", "Multa"},
                               std::pair{"MORA_DIARIA", "Mora Diária"},
                               std::pair{"DESCONTO", "Desconto"},
                               std::pair{"ABATIMENTO", "Abatimento"},
                               std::pair{"VALOR_ATUALIZADO", "Valor Atualizado"},
                               std::pair{"NUMERO_TITULO_BANCO", "Nº Título Banco"},
                               std::pair{"DESC_OBSERVACAO", "Observação"}}) {
    TDBEdit* e = TextoDB(this, std::string("DBEdit_") + campo, this, Gerado, campo);
    TLabel* l = RotuloDe(this, std::string("lbl_") + campo, e, rotulo);
    // campo is a plain character pointer, so it is wrapped in a string to compare the text and not
    // the address. This field and its label are still created and bound, just not displayed.
    if (std::string(campo) == "DESCRICAO_OBJETO_CUSTO") {
      e->SetVisible(false);
      l->SetVisible(false);
    }
  }
  for (TSpeedButton* b : {B_Localiza, b_detalhe, b_imprime}) b->SetVisible(false);
}

}  // namespace vorta
